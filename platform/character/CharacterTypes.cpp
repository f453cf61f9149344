/*
 * Describes the three character components to the TypeRegistry, so their fields and operations can
 * be reached by name. The registrations of the types they build on run first, and a static flag
 * makes repeated calls return at once. Fields are bound either straight to the member or through a
 * setter, which decides whether a write by name has side effects.
 */
#include "platform/character/CharacterTypes.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/character/CharacterInput.h"
#include "platform/character/CharacterMotor.h"
#include "platform/character/StateCharacterController.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/InputTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/rendering/RenderingTypes.h"

namespace engine {

void RegisterCharacterTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so a call that came back here while they run would return
    // instead of registering twice.
    done = true;
    RegisterCoreTypes();
    RegisterPhysicsTypes();
    RegisterInputTypes();
    RegisterRenderingTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    TypeRegistry& r = TypeRegistry::Get();

    r.RegisterComponent<CharacterInput>("CharacterInput")
        .Field("horizontalAxis", &CharacterInput::horizontalAxis)
        .Field("verticalAxis", &CharacterInput::verticalAxis)
        .Field("jumpKey", &CharacterInput::jumpKey)
        .Field("cameraRelative", &CharacterInput::cameraRelative)
        .Field("move", &CharacterInput::move);

    // The move field is written through Move, so a value set by name is flattened and clamped as
    // well: (3, 5, 4) becomes (3, 0, 4), of length 5, and is stored as (0.6, 0, 0.8). Stop and
    // Jump take no argument, which is what lets Component::Invoke schedule them by these names.
    r.RegisterComponent<CharacterMotor>("CharacterMotor")
        .Field("moveSpeedMultiplier", &CharacterMotor::moveSpeedMultiplier)
        .Field("animSpeedMultiplier", &CharacterMotor::animSpeedMultiplier)
        .Field("footstepInterval", &CharacterMotor::footstepInterval)
        .Field("footstepSounds", &CharacterMotor::footstepSounds)
        .Field("footstepClips", &CharacterMotor::footstepClips)
        .Field("footstepSource", &CharacterMotor::footstepSource)
        .Field("moveSpeed", &CharacterMotor::moveSpeed)
        .Field("turnSpeed", &CharacterMotor::turnSpeed)
        .Field("jumpPower", &CharacterMotor::jumpPower)
        .Field("move", &CharacterMotor::move, &CharacterMotor::Move)
        .Field("forwardAmount", &CharacterMotor::forwardAmount)
        .Field("footstepCount", &CharacterMotor::footstepCount)
        .Operation("Stop", &CharacterMotor::Stop)
        .Operation("Jump", &CharacterMotor::Jump);

    // Writing state through its setter raises stateChanged. isMainPlayer is bound directly, so
    // writing it changes just the flag; the SetAsMainPlayer operation is what moves the run's mark
    // and clears the previous holder.
    r.RegisterComponent<StateCharacterController>("StateCharacterController")
        .Field("state", &StateCharacterController::state, &StateCharacterController::SetState)
        .Field("isMainPlayer", &StateCharacterController::isMainPlayer)
        .Operation("SetAsMainPlayer", &StateCharacterController::SetAsMainPlayer);
}

}  // namespace engine
