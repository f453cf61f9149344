/*
 * Runs coroutines in step with the engine's frames. Start takes over a routine's coroutine frame
 * and Step resumes it under World::Guard; an awaiter then leaves its wait and resume point through
 * SetWait, and ResumeReady tests that wait on later passes. A nested routine has no entry of its
 * own: its handle serves as the root's resume point until it ends and passes control back.
 * Routines can be started or stopped from inside a running one, so stopped entries are emptied
 * first and erased at the end of ResumeReady.
 */
#include "platform/core/Routine.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <algorithm>

namespace engine {
namespace {
// The routine being resumed; awaiters record its wait here.
RoutineWait* currentWait = nullptr;
std::coroutine_handle<>* currentResume = nullptr;
}  // namespace

namespace detail {
void SetWait(RoutineWait wait, std::coroutine_handle<> resumeAt) {
    if (!currentWait) return;  // awaited outside the engine: nothing will resume it
    *currentWait = std::move(wait);
    *currentResume = resumeAt;
}
double GameClock() { return World::Current().gameTime(); }
double RealClock() { return World::Current().realTime(); }
}  // namespace detail

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Resumes the awaiting routine directly; a root has none, so the no-op handle returns control
    // to Step.
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    return handle_;
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

uint64_t Routines::Start(Component& owner, Routine routine) {
    // release() hands the coroutine frame to the entry; otherwise the parameter's destructor would
    // destroy it on return.
    Running r{nextId_++, owner.handle(), &owner.gameObject(), routine.release(), {}, {}, frame_};
    r.resumeAt = r.root;
    if (!r.root) return 0;
    // A routine that ended in its first part still returns its id, which then matches no entry.
    if (!Step(r)) return r.id;
    running_.push_back(std::move(r));
    return running_.back().id;
}

bool Routines::Step(Running& r) {
    // A routine may start another while it runs, so the outer one's slots are restored afterwards.
    RoutineWait* savedWait = currentWait;
    std::coroutine_handle<>* savedResume = currentResume;
    currentWait = &r.wait;
    currentResume = &r.resumeAt;
    // Cleared so that Kind::None after the resume means no engine awaiter recorded a wait; such a
    // routine is ended below.
    r.wait = {};
    stepping_.push_back(&r);
    auto* owner = static_cast<Component*>(r.owner->target);
    World::Current().Guard(owner, "routine", [&] {
        r.resumeAt.resume();
        // The promise holds what the coroutine threw; rethrowing it here lets Guard catch it.
        if (r.root.done() && r.root.promise().exception) std::rethrow_exception(r.root.promise().exception);
    });
    stepping_.pop_back();
    currentWait = savedWait;
    currentResume = savedResume;
    if (r.root.done() || r.wait.kind == RoutineWait::Kind::None || r.stopRequested) {
        r.root.destroy();
        return false;
    }
    return true;
}

template <class Match>
void Routines::StopWhere(Match match) {
    for (auto& r : running_)
        if (r.root && match(r)) {
            r.root.destroy();
            // The entry stays, with an empty root, since ResumeReady may be walking the list by
            // index.
            r.root = {};
        }
    // A coroutine must not be destroyed while it executes, so Step does it after the next
    // suspension.
    for (Running* r : stepping_)
        if (match(*r)) r->stopRequested = true;
}

void Routines::Stop(uint64_t id) {
    StopWhere([&](const Running& r) { return r.id == id; });
}
void Routines::StopAll(const Component& owner) {
    StopWhere([&](const Running& r) { return r.owner->target == &owner; });
}
void Routines::StopAllOn(const void* gameObject) {
    StopWhere([&](const Running& r) { return r.gameObject == gameObject; });
}

void Routines::ResumeReady() {
    const double gameTime = detail::GameClock() + Time::dueTolerance;
    const double realTime = detail::RealClock() + Time::dueTolerance;
    const int frame = frame_;
    // Routines started during this pass ran their first part already and wait for the next frame.
    const size_t count = running_.size();
    for (size_t i = 0; i < count && i < running_.size(); ++i) {
        Running& r = running_[i];
        if (!r.root) continue;
        // The handle outlives the component, so a destroyed owner shows as a null target.
        if (!r.owner->target) {
            r.root.destroy();
            r.root = {};
            continue;
        }
        bool ready = false, failed = false;
        switch (r.wait.kind) {
            // A routine resumed in frame 7 has startedFrame 7 and is ready from frame 8.
            case RoutineWait::Kind::NextFrame: ready = frame > r.startedFrame; break;
            case RoutineWait::Kind::GameTime: ready = gameTime >= r.wait.until; break;
            case RoutineWait::Kind::RealTime: ready = realTime >= r.wait.until; break;
            case RoutineWait::Kind::Until: {
                // The condition may start routines, which moves running_: call it from outside the list.
                auto* owner = static_cast<Component*>(r.owner->target);
                std::function<bool()> predicate = std::move(r.wait.predicate);
                failed = !World::Current().Guard(owner, "routine condition", [&] { ready = predicate(); });
                // Put back by index, because r dangles if the predicate made running_ reallocate.
                running_[i].wait.predicate = std::move(predicate);
                break;
            }
            case RoutineWait::Kind::None: ready = true; break;
        }
        Running& due = running_[i];
        if (failed && due.root) {  // a failing condition ends the routine, as a fault inside it does
            due.root.destroy();
            due.root = {};
        }
        if (!ready || !due.root) continue;
        due.startedFrame = frame;
        // Steps a local copy, because a Start inside the routine can reallocate running_ while
        // Step still uses its reference. The entry's root is empty meanwhile, so a stop reaches
        // this routine through stepping_ alone.
        Running copy = std::move(due);
        due.root = {};
        if (Step(copy)) running_[i] = std::move(copy);
    }
    std::erase_if(running_, [](const Running& r) { return !r.root; });
}

void Routines::Clear() {
    for (auto& r : running_)
        if (r.root) r.root.destroy();
    running_.clear();
    frame_ = 0;  // a new run counts its frames from 0 again
}

}  // namespace engine
