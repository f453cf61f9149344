/*
 * Turns a player's entry into a one-time activation by dropping the enter listener, setting the
 * flag and firing the scene events.
 */
#include "game/framework/CheckpointTrigger.h"

#include "platform/core/TypeRegistry.h"

namespace Game::Scripts::Gameplay::Other {

void СheckpointTrigger::PlayerEntered(Player&) {
    // Comes before the events: if one of them disables and re-enables this trigger, the listener
    // added then must survive.
    ClearSubscriptions();
    PlayerIsActivatePoint = true;
    for (const engine::SceneEvent& event : activateEvents) event.Invoke();  // an empty entry calls nothing
}

}  // namespace Game::Scripts::Gameplay::Other

void RegisterСheckpointTrigger() {
    using Game::Scripts::Gameplay::Other::GameplayPlayerTrigger;
    using Game::Scripts::Gameplay::Other::СheckpointTrigger;
    engine::TypeRegistry::Get()
        .RegisterComponent<СheckpointTrigger, GameplayPlayerTrigger>("СheckpointTrigger")
        .Field("activateEvents", &СheckpointTrigger::activateEvents)
        .Field("PlayerIsActivatePoint", &СheckpointTrigger::PlayerIsActivatePoint);
}
