#pragma once
// TweenSystem: owns every tween of the application run and advances them in frame step 5 (after
// routines, before LateUpdate), in creation order. Tween.h describes what a tween does and its
// defaults; Tweens.h makes them. A new application run forgets every tween.
//
// A callback may kill, rewind, pause or complete its own tween or any other, and may make new
// tweens: a step that ran a callback stops as soon as its tween was changed by it, and tweens made
// during a frame first run in the next one. Killed tweens are let go at the end of the step. A
// getter or setter that throws logs one error line (naming the target) and its tween is dropped.
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenDriver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class TweenSystem final : public EngineSystem {
public:
    static TweenSystem& Get();

    void RunStarted() override;
    void AfterRoutines() override;
    void RunEnded() override;

    struct Callback {
        std::function<void()> call;
        HandlePtr owner;  // the call is skipped once the owner is gone
        bool owned = false;
    };
    struct Record {
        uint64_t id = 0;
        std::unique_ptr<TweenDriver> driver;
        HandlePtr target;  // null: no target
        double duration = 0;
        double delay = 0;
        int loops = 1;  // negative: for ever
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        bool autoKill = true;
        Callback onStepComplete, onComplete, onKill;
        // Progress
        double delayElapsed = 0;
        double position = 0;  // seconds into the current cycle
        int completedLoops = 0;
        int createdFrame = 0;
        bool started = false;  // the start value has been read
        bool paused = false;
        bool complete = false;
        bool killed = false;
        uint32_t epoch = 0;  // changes at every jump (rewind, complete, kill)
    };

    // Takes a new tween of `duration` seconds; the target may be null.
    Tween Add(std::unique_ptr<TweenDriver> driver, float duration, const Object* target);
    // The live record of a handle, or null; a record whose target is gone is dropped here.
    Record* Find(Tween tween);

    void Rewind(Record& r);
    void Complete(Record& r);
    void Kill(Record& r, bool complete);

    // Hooks for tools and game code: kill the tweens of one target (or all), count live tweens.
    int KillTweensOf(const Object& target, bool complete);
    int KillAll(bool complete);
    int ActiveCount();
    bool IsTweening(const Object& target);

private:
    bool Drop(Record& r);  // true when r's target is gone; r is then killed quietly
    void Step(Record& r);
    void Advance(Record& r, double dt);
    void ApplyAt(Record& r, int cycle, double fraction);
    // Runs one callback of r; false when the callback changed r, so the caller must stop.
    bool Fire(Record& r, Callback Record::*which, const char* name);
    void Sweep();

    std::vector<std::unique_ptr<Record>> records_;  // creation order
    std::unordered_map<uint64_t, Record*> byId_;
    uint64_t nextId_ = 1;  // never reset, so handles of an earlier run stay inactive
};

}  // namespace engine
