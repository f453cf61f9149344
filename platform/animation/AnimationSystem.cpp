/*
 * Holds the lists of enabled players and moves their time on each frame. Components enter and
 * leave through Track and Untrack, called from their OnEnable and OnDisable.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
template <class T>
void Remove(std::vector<Ref<T>>& list, const T& item) {
    // Entries that no longer refer to anything go too, so they do not pile up.
    std::erase_if(list, [&](const Ref<T>& r) { return r.get() == &item || !r; });
}
}  // namespace

AnimationSystem& AnimationSystem::Get() {
    static AnimationSystem system;
    return system;
}

void AnimationSystem::Track(Animator& a) { animators_.emplace_back(&a); }
void AnimationSystem::Track(Animation& a) { animations_.emplace_back(&a); }
void AnimationSystem::Track(PlayableDirector& d) { directors_.emplace_back(&d); }
void AnimationSystem::Untrack(Animator& a) { Remove(animators_, a); }
void AnimationSystem::Untrack(Animation& a) { Remove(animations_, a); }
void AnimationSystem::Untrack(PlayableDirector& d) { Remove(directors_, d); }

void AnimationSystem::RunStarted() {
    animators_.clear();
    animations_.clear();
    directors_.clear();
}

void AnimationSystem::AfterRoutines() {
    const float dt = Time::deltaTime;
    // Animator events run game code, which may enable, disable or destroy animators: walk a copy.
    const std::vector<Ref<Animator>> animators = animators_;
    // An earlier event in this walk may have disabled or destroyed a later animator in the copy,
    // hence both checks. One enabled during the walk first advances next frame.
    for (const Ref<Animator>& a : animators)
        if (a && a->isActiveAndEnabled()) a->Advance(dt * a->speed);
    // Animation::Advance only changes its own fields, so the list itself can be walked.
    for (const Ref<Animation>& a : animations_)
        if (a) a->Advance(dt);
    for (const Ref<PlayableDirector>& d : directors_)
        if (d) d->Advance(dt);
}

}  // namespace engine
