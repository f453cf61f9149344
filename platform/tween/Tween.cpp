/*
 * Forwards handle operations to the record that TweenSystem keeps under the handle's id. Settings
 * and controls go through With, which looks the record up afresh on every call and does nothing
 * when Find returns null; the queries call Find themselves and fall back to false or 0. Settings
 * write straight into the record, whereas Rewind, Complete and Kill are left to the system because
 * they can also write values or run callbacks.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Debug.h"
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Record = TweenSystem::Record;

// The handle comes back unchanged even if no record was found, so a chain of settings on a dead
// tween runs through without effect.
template <class F>
Tween With(Tween t, F&& f) {
    if (Record* r = TweenSystem::Get().Find(t)) f(*r);
    return t;
}

// The owned flag tells a callback that never had an owner from one whose owner is gone; Fire skips
// only the second.
TweenSystem::Callback Unowned(std::function<void()> call) { return {std::move(call), nullptr, false}; }
TweenSystem::Callback Owned(const Object& owner, std::function<void()> call) {
    return {std::move(call), owner.handle(), true};
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return With(*this, [&](Record& r) { r.ease = ease; });
}
Tween Tween::SetLoops(int loops, LoopType type) const {
    return With(*this, [&](Record& r) {
        r.loops = loops;
        r.loopType = type;
    });
}
Tween Tween::SetDelay(float seconds) const {
    return With(*this, [&](Record& r) {
        if (!(seconds >= 0)) Debug::LogError("Tween.SetDelay: the delay must be 0 or more seconds");
        // A negative or non-finite delay ends up as 0, so -2 logs the error and the tween starts
        // without waiting.
        r.delay = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
    });
}
Tween Tween::SetUpdate(bool ignoreTimeScale) const {
    return With(*this, [&](Record& r) { r.unscaled = ignoreTimeScale; });
}
Tween Tween::SetAutoKill(bool on) const {
    return With(*this, [&](Record& r) { r.autoKill = on; });
}
Tween Tween::SetTarget(const Object& target) const {
    return With(*this, [&](Record& r) { r.target = target.handle(); });
}
Tween Tween::OnStepComplete(std::function<void()> callback) const {
    return With(*this, [&](Record& r) { r.onStepComplete = Unowned(std::move(callback)); });
}
Tween Tween::OnStepComplete(const Object& owner, std::function<void()> callback) const {
    return With(*this, [&](Record& r) { r.onStepComplete = Owned(owner, std::move(callback)); });
}
Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(*this, [&](Record& r) { r.onComplete = Unowned(std::move(callback)); });
}
Tween Tween::OnComplete(const Object& owner, std::function<void()> callback) const {
    return With(*this, [&](Record& r) { r.onComplete = Owned(owner, std::move(callback)); });
}
Tween Tween::OnKill(std::function<void()> callback) const {
    return With(*this, [&](Record& r) { r.onKill = Unowned(std::move(callback)); });
}
Tween Tween::OnKill(const Object& owner, std::function<void()> callback) const {
    return With(*this, [&](Record& r) { r.onKill = Owned(owner, std::move(callback)); });
}

void Tween::Play() const {
    // Only the pause flag is cleared; Step still skips a record whose complete flag is set.
    With(*this, [](Record& r) { r.paused = false; });
}
void Tween::Pause() const {
    With(*this, [](Record& r) { r.paused = true; });
}
void Tween::Rewind() const {
    With(*this, [](Record& r) { TweenSystem::Get().Rewind(r); });
}
void Tween::Complete() const {
    With(*this, [](Record& r) { TweenSystem::Get().Complete(r); });
}
void Tween::Kill(bool complete) const {
    With(*this, [&](Record& r) { TweenSystem::Get().Kill(r, complete); });
}

bool Tween::IsActive() const { return TweenSystem::Get().Find(*this) != nullptr; }
bool Tween::IsPlaying() const {
    const Record* r = TweenSystem::Get().Find(*this);
    return r && !r->paused && !r->complete;
}
bool Tween::IsComplete() const {
    const Record* r = TweenSystem::Get().Find(*this);
    return r && r->complete;
}
int Tween::CompletedLoops() const {
    const Record* r = TweenSystem::Get().Find(*this);
    return r ? r->completedLoops : 0;
}
float Tween::Elapsed() const {
    const Record* r = TweenSystem::Get().Find(*this);
    // The position restarts with each cycle and does not include the delay, so it reads 0 while a
    // new tween is still waiting.
    return r ? static_cast<float>(r->position) : 0;
}

}  // namespace engine
