/*
 * Raises the three trigger events for the derived handlers, passing this handler and the reported
 * object.
 */
#include "game/framework/TriggerEventsHandler.h"

#include "platform/core/TypeRegistry.h"

namespace Game::Scripts::Components::Triggers {

void TriggerEventsHandler::EnterTrigger(engine::GameObject& object) {
    // With no subscribers, as when the one Trigger listening here is disabled, the report is
    // dropped and not kept for later.
    if (!OnEnterTrigger.empty()) OnEnterTrigger.Raise(*this, object);
}

void TriggerEventsHandler::ExitTrigger(engine::GameObject& object) {
    if (!OnExitTrigger.empty()) OnExitTrigger.Raise(*this, object);
}

void TriggerEventsHandler::StayInTrigger(engine::GameObject& object) {
    if (!OnStayInTrigger.empty()) OnStayInTrigger.Raise(*this, object);
}

}  // namespace Game::Scripts::Components::Triggers

// Abstract: scenes name it only as the type of a reference (Trigger._handler).
void RegisterTriggerEventsHandler() {
    using Game::Scripts::Components::Triggers::TriggerEventsHandler;
    engine::TypeRegistry::Get().RegisterComponent<TriggerEventsHandler>("TriggerEventsHandler");
}
