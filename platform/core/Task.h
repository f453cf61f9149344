#pragma once
// Task<T>: an asynchronous operation of the game, as a C++20 coroutine that waits on work done
// elsewhere (inside a service, on another thread) and always resumes on the main thread.
//
//   Task<> StartUp() {
//       DependencyStatus s = co_await Analytics::CheckDependenciesAsync();  // resumes on the main thread
//       ...
//   }
//   co_await StartUp();   // inside another task: waits for it, rethrowing what it threw
//   StartUp();            // fire and forget: the operation runs on by itself
//
// A task starts at once and runs up to its first wait. Dropping the Task object does not stop it: it
// runs on and frees itself when it ends. An error that ends a task nobody waits for is written as
// one error line, as the engine does for every other fault, and goes no further.
//
// TaskCompletion<T> is the waiting end of work done elsewhere: whoever finishes the work completes
// it, from any thread, and the task waiting on it resumes on the main thread at the end of a frame,
// through World::Post. Cancel() ends the wait at once with TaskCanceled (used when an application
// run ends under a waiting task); that error unwinds the waiting tasks without an error line.
#include "platform/core/World.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("the operation was canceled: the application run ended") {}
};

template <class T = void>
class Task;

namespace detail {

// Writes the error that ended a task nobody waits for; TaskCanceled is not an error of the game.
void ReportTaskError(const std::exception_ptr& error) noexcept;

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;  // the coroutine waiting for this one
    std::exception_ptr exception;
    bool detached = false;  // no Task object owns the frame any more: it frees itself at the end
    bool observed = false;  // the result or error was taken by whoever waited

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    template <class P>
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            TaskPromiseBase& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.detached) {
                if (p.exception) ReportTaskError(p.exception);
                h.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsCompleted() const { return !handle_ || handle_.done(); }
    bool IsFaulted() const { return handle_ && handle_.done() && handle_.promise().exception; }

    // co_await of a task: resumes once it has ended, with its result or rethrowing its error.
    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { handle_.promise().continuation = awaiting; }
    T await_resume() {
        if (!handle_) throw std::logic_error("awaiting an empty task");
        promise_type& p = handle_.promise();
        p.observed = true;
        if (p.exception) std::rethrow_exception(p.exception);
        if constexpr (!std::is_void_v<T>) return std::move(*p.value);
    }

private:
    friend struct detail::TaskPromise<T>;
    explicit Task(Handle h) : handle_(h) {}
    void Release() {
        if (!handle_) return;
        if (handle_.done()) {
            promise_type& p = handle_.promise();
            if (p.exception && !p.observed) detail::ReportTaskError(p.exception);
            handle_.destroy();
        } else {
            handle_.promise().detached = true;
        }
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

// The waiting end of work done elsewhere; awaited by one task. Copies share one state.
template <class T>
class TaskCompletion {
    struct State {
        std::mutex mutex;
        std::optional<T> value;
        std::exception_ptr error;
        bool completed = false;
        bool resumed = false;  // the waiter was resumed (or never suspended)
        std::coroutine_handle<> waiter;

        void Resume() {
            std::coroutine_handle<> h;
            {
                std::lock_guard lock(mutex);
                if (resumed || !waiter) return;
                resumed = true;
                h = waiter;
            }
            h.resume();
        }
    };

public:
    // Thread-safe; the first completion counts.
    void SetResult(T value) {
        Complete([&](State& s) { s.value.emplace(std::move(value)); });
    }
    void SetException(std::exception_ptr error) {
        Complete([&](State& s) { s.error = std::move(error); });
    }
    // Main thread: ends the wait now with TaskCanceled, whatever result may already be on its way.
    void Cancel() {
        std::coroutine_handle<> h;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->resumed) return;
            state_->value.reset();
            state_->error = std::make_exception_ptr(TaskCanceled());
            state_->completed = true;
            h = state_->waiter;
            if (h) state_->resumed = true;
        }
        if (h) h.resume();
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const {
            std::lock_guard lock(state->mutex);
            return state->completed;
        }
        bool await_suspend(std::coroutine_handle<> h) const {
            std::lock_guard lock(state->mutex);
            if (state->completed) return false;  // completed meanwhile on another thread
            state->waiter = h;
            return true;
        }
        T await_resume() const {
            std::lock_guard lock(state->mutex);
            state->resumed = true;
            if (state->error) std::rethrow_exception(state->error);
            return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    template <class F>
    void Complete(F&& set) {
        bool post = false;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->completed) return;
            set(*state_);
            state_->completed = true;
            post = static_cast<bool>(state_->waiter);
        }
        if (post) World::Current().Post([s = state_] { s->Resume(); });
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
