#pragma once
// Tween: the game's handle to a tween. The tween itself belongs to the tween system (TweenSystem),
// which advances it once per frame in frame step 5, after routines and before LateUpdate. A handle is
// a small value that never dangles: once its tween is killed (by Kill, by completing, by the loss of
// its target, or by a new application run) every query answers inactive and every operation is
// ignored.
//
// Defaults of every new tween:
// - ease OutQuad; one play (loops 1), LoopType::Restart; no delay;
// - advanced by game time (Time::deltaTime, so the time scale stretches it); SetUpdate(true) uses
//   real time (Time::unscaledDeltaTime) instead;
// - auto-kill on: a tween that completes is killed at once and its handle reads inactive;
// - no recycling: every tween is new and ids are never reused, so an old handle never reaches
//   another tween.
// A tween reads its start value when it first runs after its delay, in the first frame after the
// one that created it; its elapsed time counts from there.
//
// Loops: SetLoops(n) plays n cycles (0 and 1 both mean one), -1 (any negative) plays for ever.
// Restart jumps back to the start for each cycle; Yoyo plays every second cycle backwards (the
// curve mirrored in time, so the way back retraces the way out); Incremental starts each cycle
// where the last ended, adding (end - start) per cycle.
//
// Callbacks (one of each kind; setting one replaces the earlier): OnStepComplete at the end of
// every cycle, the last included; OnComplete when the last cycle ends (or on Complete); OnKill when
// the tween is killed. They run under the engine's error containment. The form with an owner skips
// the call once the owner has been destroyed. A tween whose target was destroyed is dropped
// quietly, with no callbacks.
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

class Object;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
public:
    Tween() = default;  // no tween: inactive

    // Settings; each returns the handle, so they chain.
    Tween SetEase(Ease ease) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    Tween SetUpdate(bool ignoreTimeScale) const;
    Tween SetAutoKill(bool on) const;
    // The object whose destruction drops the tween and which Tweens::Kill(target) finds. Fades and
    // punches target what they change.
    Tween SetTarget(const Object& target) const;
    Tween OnStepComplete(std::function<void()> callback) const;
    Tween OnStepComplete(const Object& owner, std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    Tween OnComplete(const Object& owner, std::function<void()> callback) const;
    Tween OnKill(std::function<void()> callback) const;
    Tween OnKill(const Object& owner, std::function<void()> callback) const;

    // Control
    void Play() const;   // resumes a paused tween; a completed one stays complete
    void Pause() const;
    // Back to the start of the first cycle, delay included: the value returns to the start value
    // (if the tween has run) and the tween is paused, not killed.
    void Rewind() const;
    // Jumps to the end (for an endless tween, the end of the current cycle), runs OnComplete, and is
    // killed if auto-kill is on.
    void Complete() const;
    // Kills the tween where it stands, or at its end when `complete`; runs OnKill.
    void Kill(bool complete = false) const;

    bool IsActive() const;   // not killed
    bool IsPlaying() const;  // active, not paused and not complete (a delay counts as playing)
    bool IsComplete() const;
    int CompletedLoops() const;
    float Elapsed() const;   // seconds into the current cycle

    uint64_t id() const { return id_; }
    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class TweenSystem;
    explicit Tween(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

}  // namespace engine
