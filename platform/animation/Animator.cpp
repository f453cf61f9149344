/*
 * Times the current state and fires its events. Play and Restart reset the time, then Advance cuts
 * each frame's step into pieces that end at a cycle's end and hands each piece to Fire. Events run
 * game code that may call Play in the middle of a step, so plays_ tells Advance when to give up
 * the rest.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace engine {
namespace {
// A loop much shorter than a frame would otherwise fire without end.
constexpr int kMaxCyclesPerStep = 1000;
}

void Animator::Play(std::string_view state) {
    state_ = std::string(state);
    Restart();
    if (Trace::Active()) Trace::Emit(TraceKind::Animation, gameObject().Path() + " plays " + state_);
}

void Animator::Restart() {
    time_ = 0;
    cycleStart_ = true;
    finished_ = false;
    // Counting plays, rather than comparing names, also catches an event that plays the same state
    // again.
    ++plays_;
}

void Animator::SetBool(std::string_view name, bool value) { bools_.insert_or_assign(std::string(name), value); }

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

std::vector<std::string> Animator::BoolNames() const {
    std::vector<std::string> out;
    for (const auto& [n, v] : bools_) out.push_back(n);
    return out;
}

std::vector<std::string> Animator::FloatNames() const {
    std::vector<std::string> out;
    for (const auto& [n, v] : floats_) out.push_back(n);
    return out;
}

void Animator::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

void Animator::Awake() {
    if (!state_.empty()) Restart();
}

void Animator::OnEnable() { AnimationSystem::Get().Track(*this); }
void Animator::OnDisable() { AnimationSystem::Get().Untrack(*this); }

void Animator::Advance(float dt) {
    // A negative speed holds the time still instead of running it backwards.
    float remaining = std::max(0.f, dt);
    for (int cycle = 0; cycle < kMaxCyclesPerStep && !finished_; ++cycle) {
        // Looked up afresh each cycle, since the last cycle's events may have changed the list.
        const AnimatorState* s = states.Find(state_);
        if (!s) return;
        const float length = std::max(0.f, s->length);
        const float end = time_ + remaining;
        if (end < length) {
            // On false the time is left alone: Play has already reset it, and storing `end` would
            // undo that.
            if (!Fire(*s, time_, end, cycleStart_)) return;
            time_ = end;
            cycleStart_ = false;
            return;
        }
        // Read before Fire, whose calls may leave s dangling.
        const bool loop = s->loop && length > 0;
        if (!Fire(*s, time_, length, cycleStart_)) return;
        // For a loop of length 1 at time 0.75 with a step of 0.5, end is 1.25: events in (0.75, 1]
        // fire, then 0.25 remains for the next cycle, which fires [0, 0.25].
        remaining = end - length;
        if (!loop) {
            time_ = length;
            finished_ = true;
            return;
        }
        time_ = 0;
        cycleStart_ = true;
        if (remaining <= 0) return;
    }
}

bool Animator::Fire(const AnimatorState& state, float from, float to, bool includeFrom) {
    // Copies, since a call may change the animator's states.
    std::vector<AnimatorEvent> due;
    for (const AnimatorEvent& e : state.events)
        if ((includeFrom ? e.time >= from : e.time > from) && e.time <= to) due.push_back(e);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    const unsigned play = plays_;
    for (const AnimatorEvent& e : due) {
        e.call.Invoke();
        if (plays_ != play) return false;
    }
    return true;
}

}  // namespace engine
