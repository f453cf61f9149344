#pragma once
// OpenRateAppByTrigger: a player trigger that asks for the app review on every entry; the review
// service itself asks only once per installation.
#include "game/framework/GameplayPlayerTrigger.h"

namespace Game::Scripts::Gameplay::Other {

class OpenRateAppByTrigger : public GameplayPlayerTrigger {
protected:
    void PlayerEntered(Player& player) override;
};

}  // namespace Game::Scripts::Gameplay::Other
