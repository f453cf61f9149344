/*
 * Carries out the services a component offers its subclasses, mostly by handing them to the
 * current World: enabling, operations scheduled by name, and routines. Names are resolved through
 * the component's registered type before anything reaches the scheduler, and bad requests are
 * logged and dropped rather than thrown. Callbacks goes the other way, letting physics and UI
 * deliver events to a component's protected handlers under the World's Guard.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace engine {


// Copes with a component that has no object yet; tag, CompareTag and isActiveAndEnabled need
// gameObject_ to be set.
std::string Component::DisplayName() const { return gameObject_ ? gameObject_->name : std::string(); }

void Component::SetEnabled(bool on) {
    // Setting the same value again is no change, so the World isn't told twice. The flag is stored
    // before the World hears of it, so code it runs in response reads the new value.
    if (enabled_ == on) return;
    enabled_ = on;
    World::Current().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

namespace {
// Resolves a name for both Invoke forms and returns null after logging why it can't be scheduled:
// the type has no such operation, or the operation takes an argument, which a timer couldn't
// supply. The how text names the caller in the message.
const OperationInfo* FindScheduled(const Component& c, std::string_view operation, const char* how) {
    const OperationInfo* op = c.type() ? c.type()->FindOperation(operation) : nullptr;
    if (!op)
        Debug::LogError(std::string(how) + ": '" + std::string(operation) + "' is not an operation of " +
                        (c.type() ? c.type()->name : std::string("this component")) + " on '" +
                        c.gameObject().Path() + "'");
    else if (op->argType)
        Debug::LogError(std::string(how) + ": '" + std::string(operation) + "' takes an argument and cannot be scheduled");
    return op && !op->argType ? op : nullptr;
}
}  // namespace

// The due time is absolute game time, and a negative delay counts as 0: at game time 12, a delay
// of -3 is due at 12 and a delay of 3 at 15.
void Component::Invoke(std::string_view operation, float delay) {
    if (const OperationInfo* op = FindScheduled(*this, operation, "Invoke"))
        World::Current().scheduler().Schedule(*this, *op, World::Current().gameTime() + std::max(0.f, delay), 0);
}

void Component::InvokeRepeating(std::string_view operation, float firstDelay, float period) {
    // Refused before the name is looked up, so a bad period logs a single error. Invoke passes 0
    // as its period, which leaves only values above 0 for repeating.
    if (period <= 0) {
        Debug::LogError("InvokeRepeating: the period of '" + std::string(operation) + "' on '" +
                        gameObject().Path() + "' must be above 0");
        return;
    }
    if (const OperationInfo* op = FindScheduled(*this, operation, "InvokeRepeating"))
        World::Current().scheduler().Schedule(*this, *op, World::Current().gameTime() + std::max(0.f, firstDelay),
                                              period);
}

void Component::CancelInvoke() { World::Current().scheduler().Cancel(*this); }
void Component::CancelInvoke(std::string_view operation) { World::Current().scheduler().Cancel(*this, operation); }
bool Component::IsInvoking() const { return World::Current().scheduler().IsScheduled(*this); }
bool Component::IsInvoking(std::string_view operation) const {
    return World::Current().scheduler().IsScheduled(*this, operation);
}

Coroutine Component::StartCoroutine(Routine routine) {
    // Destruction takes effect at the end of the frame, so a component marked for it can still sit
    // on an active object; the second test refuses it.
    if (!gameObject_->activeInHierarchy() || Is(kDestroying)) {
        Debug::LogError("StartCoroutine: '" + gameObject_->Path() + "' is not active, so " +
                        (type() ? type()->name : std::string("the component")) + " cannot start a routine");
        return {};
    }
    // The routine is moved, handing its ownership to the World; the caller keeps only an id to
    // stop it with.
    return {World::Current().routines().Start(*this, std::move(routine))};
}

void Component::StopCoroutine(Coroutine handle) {
    // The empty handle of a refused start is ignored, so callers can pass on whatever
    // StartCoroutine gave them.
    if (handle) World::Current().routines().Stop(handle.id);
}
void Component::StopAllCoroutines() { World::Current().routines().StopAll(*this); }

// Each entry point here wraps one handler in the same way: Guard gets the component and the
// callback's name along with the call itself. There is no test of enabled, since these reports are
// also meant for disabled components.
void Callbacks::TriggerEnter(Component& c, Collider& o) {
    World::Current().Guard(&c, "OnTriggerEnter", [&] { c.OnTriggerEnter(o); });
}
void Callbacks::TriggerStay(Component& c, Collider& o) {
    World::Current().Guard(&c, "OnTriggerStay", [&] { c.OnTriggerStay(o); });
}
void Callbacks::TriggerExit(Component& c, Collider& o) {
    World::Current().Guard(&c, "OnTriggerExit", [&] { c.OnTriggerExit(o); });
}
void Callbacks::TriggerEnter2D(Component& c, Collider2D& o) {
    World::Current().Guard(&c, "OnTriggerEnter2D", [&] { c.OnTriggerEnter2D(o); });
}
void Callbacks::TriggerStay2D(Component& c, Collider2D& o) {
    World::Current().Guard(&c, "OnTriggerStay2D", [&] { c.OnTriggerStay2D(o); });
}
void Callbacks::TriggerExit2D(Component& c, Collider2D& o) {
    World::Current().Guard(&c, "OnTriggerExit2D", [&] { c.OnTriggerExit2D(o); });
}
void Callbacks::CollisionEnter(Component& c, Collision& collision) {
    World::Current().Guard(&c, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); });
}

}  // namespace engine
