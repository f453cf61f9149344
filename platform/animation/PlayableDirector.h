#pragma once
// PlayableDirector: the timeline player of a cut-scene, kept headless as its playback time.
//
// Play runs the time on from where it stands (emitting "<path> plays the timeline" to the trace),
// Pause holds it, Stop holds it and puts it back to 0. The time advances with game time in frame
// step 5 while playing, on an enabled component of an active object. At `duration` the wrap mode
// decides: None stops (time back to 0), Hold keeps playing at the end, Loop starts again from 0.
// With playOnAwake it plays whenever it becomes enabled and active; disabling stops it. Setting the
// time jumps there, playing or not.
#include "platform/core/Component.h"

namespace engine {

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold, Loop, None };

class PlayableDirector final : public Component {
public:
    float duration = 0;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;

    float time() const { return time_; }
    void SetTime(const float& seconds);
    PlayState state() const { return state_; }

    void Play();
    void Pause();
    void Resume() { Play(); }
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    friend void RegisterAnimationTypes();
    void SetState(const PlayState& state);
    void Advance(float dt);

    float time_ = 0;
    PlayState state_ = PlayState::Paused;
};

}  // namespace engine
