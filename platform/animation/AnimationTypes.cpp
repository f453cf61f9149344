/*
 * Describes the animation components to the type registry under the names that scenes and tools
 * use, then adds AnimationSystem to the world. Private state is exposed as a member to read paired
 * with a function to set it, so that a write has the same effects as the matching call.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes() {
    // Guards the whole function, so a repeated call neither registers a type again nor adds the
    // system a second time.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry& r = TypeRegistry::Get();

    r.RegisterRecord<AnimatorEvent>("AnimatorEvent").Field("time", &AnimatorEvent::time).Field("call", &AnimatorEvent::call);
    r.RegisterRecord<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("events", &AnimatorState::events);
    // Setting `state` goes through Play, which also restarts the time. A state_ filled in without
    // Play is started by Animator::Awake.
    r.RegisterComponent<Animator>("Animator")
        .Field("states", &Animator::states)
        .Field("speed", &Animator::speed)
        .Field("state", &Animator::state_, &Animator::Play);

    // Setting `isPlaying` to true plays the first clip and can leave it false, for instance when
    // there are no clips. The cast picks the Play without arguments from its two overloads.
    r.RegisterComponent<Animation>("Animation")
        .Field("clips", &Animation::clips)
        .Field("length", &Animation::length)
        .Field("loop", &Animation::loop)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("isPlaying", &Animation::playing_, &Animation::SetPlaying)
        .Operation("Play", static_cast<void (Animation::*)()>(&Animation::Play))
        .Operation("Stop", &Animation::Stop);

    r.RegisterEnum<PlayState>("PlayState", {{"Paused", PlayState::Paused}, {"Playing", PlayState::Playing}});
    r.RegisterEnum<DirectorWrapMode>(
        "DirectorWrapMode",
        {{"Hold", DirectorWrapMode::Hold}, {"Loop", DirectorWrapMode::Loop}, {"None", DirectorWrapMode::None}});
    // The registered name `wrapMode` differs from the member extrapolationMode.
    r.RegisterComponent<PlayableDirector>("PlayableDirector")
        .Field("duration", &PlayableDirector::duration)
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Field("wrapMode", &PlayableDirector::extrapolationMode)
        .Field("time", &PlayableDirector::time_, &PlayableDirector::SetTime)
        .Field("state", &PlayableDirector::state_, &PlayableDirector::SetState)
        .Operation("Play", &PlayableDirector::Play)
        .Operation("Pause", &PlayableDirector::Pause)
        .Operation("Resume", &PlayableDirector::Resume)
        .Operation("Stop", &PlayableDirector::Stop);

    World::Current().AddSystem(AnimationSystem::Get());
}

}  // namespace engine
