/*
 * Eases this object toward a target on every physics step, while its other operations, registered
 * by name at the end, switch a camera object and place copies of templates at spawn points.
 */
#include "game/player/Shake.h"

#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

using namespace engine;

void Shake::FixedUpdate() {
    const Vector3 t = target->position();
    const Vector3 p = transform().position();
    const float k = speed * Time::fixedDeltaTime;
    // The gap shrinks by the fraction k: with speed 2 and a step of 0.02 s, k is 0.04 and a gap of
    // 10 closes by 0.4, so the approach slows as it nears.
    transform().SetPosition({p.x + (t.x - p.x) * k, p.y, p.z + (t.z - p.z) * k});
    // Turned after the move, so the aim starts from the new position; the target's height counts
    // here.
    transform().LookAt(t);
}

void Shake::ShakeCamera() { ShakeCam->SetActive(true); }

void Shake::ShakeCamerafales() { ShakeCam->SetActive(false); }

// Only the position of Trans is used, not its rotation.
void Shake::Boxel() { Instantiate(*Qar, Trans->position(), Quaternion(1, 0, 0, 0)); }

// Both copies stand on the depth 0 plane, whatever the depth of their spawn points.
void Shake::Xlinqner() {
    for (const Ref<Transform>& at : {XlinqTrans1, XlinqTrans2}) {
        const Vector3 p = at->position();
        Instantiate(*Xlinq, Vector3(p.x, p.y, 0), Quaternion(1, 0, 0, 0));
    }
}

void RegisterShake() {
    TypeRegistry::Get()
        .RegisterComponent<Shake>("Shake")
        .Field("target", &Shake::target)
        .Field("speed", &Shake::speed)
        .Field("ShakeCam", &Shake::ShakeCam)
        .Field("Qar", &Shake::Qar)
        .Field("Xlinq", &Shake::Xlinq)
        .Field("Trans", &Shake::Trans)
        .Field("XlinqTrans1", &Shake::XlinqTrans1)
        .Field("XlinqTrans2", &Shake::XlinqTrans2)
        .Operation("ShakeCamera", &Shake::ShakeCamera)
        .Operation("ShakeCamerafales", &Shake::ShakeCamerafales)
        .Operation("Boxel", &Shake::Boxel)
        .Operation("Xlinqner", &Shake::Xlinqner);
}
