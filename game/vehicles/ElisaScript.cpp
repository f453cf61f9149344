#include "game/vehicles/ElisaScript.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

using namespace engine;

void ElisaScript::Update() {
    static constexpr KeyCode kMovementKeys[] = {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D, KeyCode::I, KeyCode::K};
    bool moving = false;
    for (KeyCode key : kMovementKeys) moving = moving || Input::GetKey(key);
    rotationSpeed = moving ? movingRotationSpeed : idleRotationSpeed;
    currentYRotation += rotationSpeed * Time::deltaTime;

    // The blades keep the own object's quaternion components as angles, as the rotor rig expects.
    const Quaternion q = transform().rotation();
    for (size_t i = 0; i < elisa.size(); ++i) {
        const float offset = spinDifference && i % 2 == 1 ? 90.f : 0.f;
        elisa[i]->transform().SetLocalRotation(Euler(elisaAngle, currentYRotation + offset, q.z));
        // A tail list shorter than the main one is a scene fault: at() stops the frame's spin there
        // with an error line instead of reading past the list.
        back_elisa.at(i)->transform().SetLocalRotation(Euler(currentYRotation + offset, q.y, q.z));
    }
}

void RegisterElisaScript() {
    TypeRegistry::Get()
        .RegisterComponent<ElisaScript>("ElisaScript")
        .Field("elisa", &ElisaScript::elisa)
        .Field("back_elisa", &ElisaScript::back_elisa)
        .Field("elisaAngle", &ElisaScript::elisaAngle)
        .Field("spinDifference", &ElisaScript::spinDifference)
        .Field("idleRotationSpeed", &ElisaScript::idleRotationSpeed)
        .Field("movingRotationSpeed", &ElisaScript::movingRotationSpeed)
        .Field("rotationSpeed", &ElisaScript::rotationSpeed)
        .Field("currentYRotation", &ElisaScript::currentYRotation);
}
