/*
 * Carries a Trigger's enter reports to PlayerEntered and then to outside subscribers, holding one
 * listener on the Trigger from enabling until ClearSubscriptions.
 */
#include "game/framework/GameplayPlayerTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace Game::Scripts::Gameplay::Other {

void GameplayPlayerTrigger::OnEnable() {
    triggerComponent->AddListenerToEnter<Player>(listener());
    listenedTo_ = triggerComponent;
}

void GameplayPlayerTrigger::OnDisable() { ClearSubscriptions(); }

void GameplayPlayerTrigger::ClearSubscriptions() {
    // Already empty when a checkpoint dropped its listener on entry and is disabled later, so the
    // second call does nothing.
    if (!listenedTo_) return;
    listenedTo_->RemoveListenerFromEnter<Player>(listener());
    listenedTo_.Reset();
}

void GameplayPlayerTrigger::ActivateEvent(Components::Triggers::Trigger&, engine::Component& component) {
    // The listener was added for Player, so the Trigger passes it only components of that type.
    PlayerEntered(static_cast<Player&>(component));
    if (!OnPlayerEnteredTrigger.empty()) OnPlayerEnteredTrigger.Raise(*this);
    // Comes last, so this deactivation cannot cut in before the subscribers are told.
    if (deactivateAfterEvent) gameObject().SetActive(false);
}

}  // namespace Game::Scripts::Gameplay::Other

// Abstract: scenes name its concrete triggers; the event is code-only.
void RegisterGameplayPlayerTrigger() {
    using Game::Scripts::Gameplay::Other::GameplayPlayerTrigger;
    engine::TypeRegistry::Get()
        .RegisterComponent<GameplayPlayerTrigger>("GameplayPlayerTrigger")
        .Field("triggerComponent", &GameplayPlayerTrigger::triggerComponent)
        .Field("deactivateAfterEvent", &GameplayPlayerTrigger::deactivateAfterEvent);
}
