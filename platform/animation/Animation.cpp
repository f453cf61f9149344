/*
 * Runs a clip as a plain timer: Play checks the name and zeroes the time, AnimationSystem calls
 * Advance once a frame, and Advance wraps or stops at the length.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animation::Play() {
    if (clips.empty()) {
        Debug::LogError("Animation on '" + gameObject().Path() + "': there is no clip to play");
        return;
    }
    Play(clips.front());
}

void Animation::Play(std::string_view clip) {
    if (std::find(clips.begin(), clips.end(), clip) == clips.end()) {
        Debug::LogError("Animation on '" + gameObject().Path() + "': the clip \"" + std::string(clip) +
                        "\" is not one of its clips");
        return;
    }
    // Comes after the name check, so a disabled component still reports an unknown clip.
    if (!isActiveAndEnabled()) return;
    clip_ = std::string(clip);
    playing_ = true;
    time_ = 0;
    if (Trace::Active()) Trace::Emit(TraceKind::Animation, gameObject().Path() + " plays " + clip_);
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0;
}

void Animation::SetPlaying(const bool& on) {
    if (on)
        Play();
    else
        Stop();
}

void Animation::OnEnable() {
    AnimationSystem::Get().Track(*this);
    if (playAutomatically && !clips.empty()) Play();
}

void Animation::OnDisable() {
    AnimationSystem::Get().Untrack(*this);
    Stop();
}

void Animation::Advance(float dt) {
    if (!playing_) return;
    time_ += dt;
    if (time_ < length) return;
    // With length 1, a time of 2.25 wraps to 0.25. A length of 0 cannot loop: it would make fmod
    // return NaN, so the clip stops at its first step.
    if (loop && length > 0)
        time_ = std::fmod(time_, length);
    else
        Stop();
}

}  // namespace engine
