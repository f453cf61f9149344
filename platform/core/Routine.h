#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);   // game time
//       light->SetActive(false);
//       co_await NextFrame();
//       co_await WaitUntil([this] { return done; });
//       co_await Fade();                 // a nested routine runs to its end first
//   }
//   StartCoroutine(Blink());
//
// A started routine runs at once up to its first wait; afterwards the engine resumes it in frame
// step 4 once its wait is over: WaitForSeconds at the first frame whose game time has reached the
// start plus the delay, WaitForSecondsRealtime likewise in real time, NextFrame in the next frame,
// WaitUntil in the first frame its predicate is true. Timed waits allow Time::dueTolerance, as
// Invoke does, so a wait and an Invoke of the same delay end in the same frame. A routine stops when
// its object is deactivated or its component destroyed (not when the component is disabled); an
// exception inside it, or inside its WaitUntil predicate, is logged and ends it.
#include "platform/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

namespace engine {

class Component;

struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Until } kind = Kind::None;
    double until = 0;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        std::exception_ptr exception;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    // co_await of a routine: runs it nested; resumes after it ends, rethrowing what it threw.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume();

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {
// The wait of the routine being resumed is recorded here by the awaiters below.
void SetWait(RoutineWait wait, std::coroutine_handle<> resumeAt);
double GameClock();
double RealClock();
}  // namespace detail

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SetWait({RoutineWait::Kind::GameTime, detail::GameClock() + seconds, {}}, h);
    }
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SetWait({RoutineWait::Kind::RealTime, detail::RealClock() + seconds, {}}, h);
    }
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SetWait({RoutineWait::Kind::NextFrame, 0, {}}, h); }
    void await_resume() const noexcept {}
};
// A predicate should capture only `this` and plain values (numbers, pointers): g++ 12 may destroy
// the temporaries of a co_await expression twice, so a captured shared_ptr or string would be
// released twice. Keep such state in the component, or loop on NextFrame.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SetWait({RoutineWait::Kind::Until, 0, predicate}, h);
    }
    void await_resume() const noexcept {}
};

// The running routines of the world.
class Routines {
public:
    uint64_t Start(Component& owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component& owner);
    void StopAllOn(const void* gameObject);  // every routine of the object's components
    void BeginFrame(int frame) { frame_ = frame; }
    void ResumeReady();
    void Clear();
    size_t count() const { return running_.size(); }

private:
    struct Running {
        uint64_t id;
        HandlePtr owner;
        const void* gameObject;
        Routine::Handle root;
        std::coroutine_handle<> resumeAt;
        RoutineWait wait;
        int startedFrame;
        bool stopRequested = false;  // stopped while it was running; ends at its next wait
    };
    bool Step(Running& r);  // resumes r; false when it ended
    // Stops the routines matching `match`: those waiting at once, the one running at its next wait.
    template <class Match>
    void StopWhere(Match match);
    std::vector<Running> running_;
    std::vector<Running*> stepping_;  // routines being resumed, innermost last
    uint64_t nextId_ = 1;
    int frame_ = 0;
};

}  // namespace engine
