#pragma once
// СheckpointRespawner: remembers the last checkpoint of its list the player reached, shows the death
// screen when the player's controller reports death (state 10), and on the respawn button puts the
// player back at that checkpoint, or reloads the scene when none was reached. Every respawn asks for
// an interstitial first.
#include "game/framework/CheckpointTrigger.h"
#include "game/framework/GameplayPlayerTrigger.h"
#include "game/framework/Player.h"

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"

#include <vector>

namespace Game::Scripts::Gameplay {

class СheckpointRespawner : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> deathScreenCanvasGroup;
    std::vector<engine::Ref<Other::СheckpointTrigger>> сheckpointTriggers;
    engine::Ref<Player> player;  // required
    engine::Ref<Other::GameplayPlayerTrigger> _currentCheckPoint;  // none at every scene load

    // Bound to the death screen's respawn button.
    void RespawnCharacter();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCharacterDead(int stateID);
    void PlayerEnteredTrigger(Other::GameplayPlayerTrigger& trigger);
    engine::Routine ShowDeathScreen();

    // What OnEnable subscribed to, so OnDisable unsubscribes from exactly those (a scene unload may
    // have destroyed some of them first, and their events with them).
    engine::Ref<engine::StateCharacterController> subscribedController_;
    std::vector<engine::Ref<Other::СheckpointTrigger>> subscribedCheckpoints_;
};

}  // namespace Game::Scripts::Gameplay
