/*
 * Turns the engine's 2D trigger callbacks into the base handler's enter, stay and exit reports.
 * Each callback first works out which object the collider stands for and then hands that object to
 * the base class.
 */
#include "game/framework/TriggerEventsHandler2D.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

namespace Game::Scripts::Components::Triggers {

engine::GameObject& TriggerEventsHandler2D::ReportedObject(engine::Collider2D& other) const {
    // Resolved afresh for each callback, so if the flag or the collider's body changes while it is
    // inside, its exit can name another object than its enter did.
    if (checkAttachRigidbody)
        if (engine::Ref<engine::Rigidbody2D> body = other.attachedRigidbody()) return body->gameObject();
    return other.gameObject();
}

void TriggerEventsHandler2D::OnTriggerEnter2D(engine::Collider2D& other) { EnterTrigger(ReportedObject(other)); }

void TriggerEventsHandler2D::OnTriggerStay2D(engine::Collider2D& other) {
    // Tested before the lookup, so a dropped stay costs no rigid body query.
    if (!_raiseOnStayEvent) return;
    StayInTrigger(ReportedObject(other));
}

void TriggerEventsHandler2D::OnTriggerExit2D(engine::Collider2D& other) { ExitTrigger(ReportedObject(other)); }

}  // namespace Game::Scripts::Components::Triggers

void RegisterTriggerEventsHandler2D() {
    using Game::Scripts::Components::Triggers::TriggerEventsHandler;
    using Game::Scripts::Components::Triggers::TriggerEventsHandler2D;
    engine::TypeRegistry::Get()
        .RegisterComponent<TriggerEventsHandler2D, TriggerEventsHandler>("TriggerEventsHandler2D")
        .Field("_collider", &TriggerEventsHandler2D::_collider)
        .Field("checkAttachRigidbody", &TriggerEventsHandler2D::checkAttachRigidbody)
        .Field("_raiseOnStayEvent", &TriggerEventsHandler2D::_raiseOnStayEvent);
}
