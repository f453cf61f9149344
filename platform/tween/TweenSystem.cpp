/*
 * Steps the live records once per frame: wait out the delay, capture the start value, move the
 * clock, close finished cycles and write the eased value through the driver. Callbacks run in the
 * middle of this and may come back into Rewind, Complete or Kill, so those bump the record's
 * epoch, and Fire compares it to tell its caller to stop. Killing only sets a flag; Sweep erases
 * flagged records after the loop, which keeps indices and record references valid while callbacks
 * run.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
// Clock comparisons allow for the rounding of float frame times (60 frames of 1/60 make 1 s).
constexpr double kEpsilon = 1e-5;
}  // namespace

TweenSystem& TweenSystem::Get() {
    static TweenSystem system;
    return system;
}

void TweenSystem::RunStarted() {
    records_.clear();
    byId_.clear();
}

// The run's objects are gone; callbacks that captured them must never run.
void TweenSystem::RunEnded() { RunStarted(); }

Tween TweenSystem::Add(std::unique_ptr<TweenDriver> driver, float duration, const Object* target) {
    auto r = std::make_unique<Record>();
    r->id = nextId_++;
    r->driver = std::move(driver);
    r->target = target ? target->handle() : nullptr;
    r->duration = std::max(0.f, duration);
    r->createdFrame = Time::frameCount;
    // The map holds a raw pointer to the heap record, which stays put when records_ grows or is
    // compacted.
    byId_[r->id] = r.get();
    records_.push_back(std::move(r));
    return Tween(records_.back()->id);
}

bool TweenSystem::Drop(Record& r) {
    // A handle that exists but points at nothing means the object is gone; a null handle means
    // that no target was set.
    if (!r.target || r.target->target) return false;
    r.killed = true;
    ++r.epoch;
    return true;
}

TweenSystem::Record* TweenSystem::Find(Tween tween) {
    auto it = byId_.find(tween.id());
    if (it == byId_.end() || it->second->killed || Drop(*it->second)) return nullptr;
    return it->second;
}

// ---- the frame -----------------------------------------------------------------------------------

void TweenSystem::AfterRoutines() {
    // Tweens made by callbacks of this step join the end of the list and wait for the next frame.
    // A getter or setter that throws logs one error line and drops its tween.
    for (size_t i = 0, n = records_.size(); i < n; ++i) {
        Record& r = *records_[i];
        const Object* who = r.target ? r.target->target : nullptr;
        if (!World::Current().Guard(who, "tween", [&] { Step(r); })) r.killed = true;
    }
    Sweep();
}

void TweenSystem::Step(Record& r) {
    if (r.killed || r.paused || r.complete || Drop(r) || r.createdFrame == Time::frameCount) return;
    double dt = r.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
    if (r.delayElapsed < r.delay) {
        r.delayElapsed += dt;
        if (r.delayElapsed + kEpsilon < r.delay) return;
        // Only the time beyond the delay counts towards the first cycle: with a delay of 0.5, 0.48
        // already waited and a frame of 0.05, dt becomes 0.03.
        dt = std::max(0.0, r.delayElapsed - r.delay);
        r.delayElapsed = r.delay;
    }
    if (!r.started) {
        r.driver->Capture();
        r.started = true;
    }
    Advance(r, dt);
}

void TweenSystem::Advance(Record& r, double dt) {
    // One long frame can close several cycles: in an endless tween with duration 1, position 0.9
    // and dt 1.3 the clock reads 2.2, so two cycles end and 0.2 is left for the third.
    r.position += dt;
    // A zero-length cycle ends at every step, one per step.
    while (r.duration <= 0 || r.position + kEpsilon >= r.duration) {
        const int cycle = r.completedLoops++;
        const bool last = r.loops >= 0 && r.completedLoops >= std::max(1, r.loops);
        // Clock and flags are settled before the callbacks run, so a callback that queries the
        // tween sees this cycle as finished.
        r.position = last ? r.duration : std::max(0.0, r.position - r.duration);
        r.complete = last;
        ApplyAt(r, cycle, 1);
        if (!Fire(r, &Record::onStepComplete, "OnStepComplete")) return;
        if (last) {
            if (Fire(r, &Record::onComplete, "OnComplete") && r.autoKill) Kill(r, false);
            return;
        }
        // Without this exit a zero-length endless tween would never leave the loop.
        if (r.paused || r.duration <= 0) break;
    }
    ApplyAt(r, r.completedLoops, r.duration > 0 ? r.position / r.duration : 0);
}

void TweenSystem::ApplyAt(Record& r, int cycle, double fraction) {
    int increments = 0;
    if (r.loopType == LoopType::Yoyo && cycle % 2 == 1) fraction = 1 - fraction;
    if (r.loopType == LoopType::Incremental) increments = cycle;
    r.driver->Apply(increments, Evaluate(r.ease, static_cast<float>(fraction)));
}

bool TweenSystem::Fire(Record& r, Callback Record::*which, const char* name) {
    const Callback callback = r.*which;  // a copy: the callback may replace itself
    if (!callback.call || (callback.owned && (!callback.owner || !callback.owner->target))) return !r.killed;
    const uint32_t epoch = r.epoch;
    const Object* owner = callback.owned ? callback.owner->target : nullptr;
    World::Current().Guard(owner, std::string("tween ") + name, callback.call);
    // A rewind inside the callback leaves the record alive, so killed alone would not reveal it;
    // the changed epoch does.
    return !r.killed && r.epoch == epoch;
}

void TweenSystem::Sweep() {
    std::erase_if(records_, [&](const std::unique_ptr<Record>& r) {
        if (!r->killed) return false;
        byId_.erase(r->id);
        return true;
    });
}

// ---- control --------------------------------------------------------------------------------------

void TweenSystem::Rewind(Record& r) {
    if (r.started) ApplyAt(r, 0, 0);
    r.delayElapsed = r.position = 0;
    r.completedLoops = 0;
    r.complete = false;
    r.paused = true;
    ++r.epoch;
}

void TweenSystem::Complete(Record& r) {
    if (r.complete) return;
    if (!r.started) {
        r.driver->Capture();
        r.started = true;
    }
    // The index of the cycle to finish: 4 for five loops, and 3 for an endless tween that has
    // completed three.
    const int last = r.loops < 0 ? r.completedLoops : std::max(1, r.loops) - 1;
    r.delayElapsed = r.delay;
    r.completedLoops = last + 1;
    r.position = r.duration;
    r.complete = true;
    ++r.epoch;
    ApplyAt(r, last, 1);
    if (Fire(r, &Record::onComplete, "OnComplete") && r.autoKill) Kill(r, false);
}

void TweenSystem::Kill(Record& r, bool complete) {
    if (r.killed) return;
    if (complete) {
        Complete(r);
        // Auto-kill or a callback may already have killed the tween inside Complete; going on
        // would run OnKill twice.
        if (r.killed) return;
    }
    // Set before OnKill runs, so a callback that kills its own tween again returns at once.
    r.killed = true;
    ++r.epoch;
    Fire(r, &Record::onKill, "OnKill");
}

// ---- hooks -----------------------------------------------------------------------------------------

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
    int killed = 0;
    for (size_t i = 0, n = records_.size(); i < n; ++i) {
        Record& r = *records_[i];
        if (r.killed || r.target != target.handle()) continue;
        Kill(r, complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::KillAll(bool complete) {
    int killed = 0;
    for (size_t i = 0, n = records_.size(); i < n; ++i) {
        Record& r = *records_[i];
        if (r.killed || Drop(r)) continue;
        Kill(r, complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::ActiveCount() {
    int count = 0;
    // Counting also drops records whose target is gone; they stay in the list until the next
    // Sweep.
    for (auto& r : records_) count += !r->killed && !Drop(*r);
    return count;
}

bool TweenSystem::IsTweening(const Object& target) {
    for (auto& r : records_)
        if (!r->killed && r->target == target.handle()) return true;
    return false;
}

}  // namespace engine
