/*
 * Turns the engine's 3D trigger callbacks into the base handler's enter, stay and exit reports.
 * All three callbacks pass through the same object lookup, so one flag governs what they report.
 */
#include "game/framework/TriggerEventsHandler3D.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"

namespace Game::Scripts::Components::Triggers {

engine::GameObject& TriggerEventsHandler3D::ReportedObject(engine::Collider& other) const {
    // Two child colliders of one body resolve to the same object here, so the base handler can be
    // told of that object twice, once per collider.
    if (checkAttachRigidbody)
        if (engine::Ref<engine::Rigidbody> body = other.attachedRigidbody()) return body->gameObject();
    return other.gameObject();
}

void TriggerEventsHandler3D::OnTriggerEnter(engine::Collider& other) { EnterTrigger(ReportedObject(other)); }
void TriggerEventsHandler3D::OnTriggerStay(engine::Collider& other) { StayInTrigger(ReportedObject(other)); }
void TriggerEventsHandler3D::OnTriggerExit(engine::Collider& other) { ExitTrigger(ReportedObject(other)); }

}  // namespace Game::Scripts::Components::Triggers

void RegisterTriggerEventsHandler3D() {
    using Game::Scripts::Components::Triggers::TriggerEventsHandler;
    using Game::Scripts::Components::Triggers::TriggerEventsHandler3D;
    engine::TypeRegistry::Get()
        .RegisterComponent<TriggerEventsHandler3D, TriggerEventsHandler>("TriggerEventsHandler3D")
        .Field("_collider", &TriggerEventsHandler3D::_collider)
        .Field("checkAttachRigidbody", &TriggerEventsHandler3D::checkAttachRigidbody);
}
