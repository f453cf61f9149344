#pragma once
// СheckpointTrigger: a player trigger that fires its scene events the first time the player reaches
// it, then ignores further entries until it is disabled and enabled again.
#include "game/framework/GameplayPlayerTrigger.h"

#include "platform/core/SceneEvent.h"

#include <vector>

namespace Game::Scripts::Gameplay::Other {

class СheckpointTrigger : public GameplayPlayerTrigger {
public:
    std::vector<engine::SceneEvent> activateEvents;
    bool PlayerIsActivatePoint = false;  // written only here; not stored

protected:
    void PlayerEntered(Player& player) override;
};

}  // namespace Game::Scripts::Gameplay::Other
