/*
 * Keeps a timeline as a time and a play state. OnEnable hands the director to AnimationSystem and
 * OnDisable takes it back, while Advance moves the time on only in the Playing state. Both ways of
 * reaching Playing go through Play, so the enabled check holds for SetState too.
 */
#include "platform/animation/PlayableDirector.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PlayableDirector::SetTime(const float& seconds) { time_ = std::max(0.f, seconds); }

void PlayableDirector::Play() {
    if (!isActiveAndEnabled() || state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    if (Trace::Active()) Trace::Emit(TraceKind::Animation, gameObject().Path() + " plays the timeline");
}

void PlayableDirector::Pause() { state_ = PlayState::Paused; }

void PlayableDirector::Stop() {
    state_ = PlayState::Paused;
    time_ = 0;
}

// Leaving Playing goes through Pause and not Stop, so the time stays where it was.
void PlayableDirector::SetState(const PlayState& state) {
    if (state == PlayState::Playing)
        Play();
    else
        Pause();
}

void PlayableDirector::OnEnable() {
    AnimationSystem::Get().Track(*this);
    if (playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
    AnimationSystem::Get().Untrack(*this);
    Stop();
}

void PlayableDirector::Advance(float dt) {
    if (state_ != PlayState::Playing) return;
    time_ += dt;
    // With duration 10, a time of 9.9 and a step of 0.3 reach 10.2: Hold gives 10 and stays
    // Playing, Loop carries the excess over to 0.2, None pauses at 0.
    if (time_ < duration) return;
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold: time_ = duration; break;
        case DirectorWrapMode::Loop: time_ = duration > 0 ? std::fmod(time_, duration) : 0; break;
        case DirectorWrapMode::None: Stop(); break;
    }
}

}  // namespace engine
