/*
 * Brings a dead character back to idle through its state controller.
 */
#include "game/framework/Player.h"

#include "platform/core/TypeRegistry.h"

namespace Game::Scripts::Gameplay {

void Player::ResetStateToIdleAfterDeath() {
    engine::StateCharacterController& controller = *stateController;
    // Must precede the disable and enable below, so that the controller restarts with idle as its
    // state instead of the death state.
    controller.SetState(engine::StateCharacterController::kIdle);
    controller.SetEnabled(false);
    controller.SetEnabled(true);
}

}  // namespace Game::Scripts::Gameplay

void RegisterPlayer() {
    using Game::Scripts::Gameplay::Player;
    engine::TypeRegistry::Get()
        .RegisterComponent<Player>("Player")
        .Field("stateController", &Player::stateController)
        .Operation("ResetStateToIdleAfterDeath", &Player::ResetStateToIdleAfterDeath);
}
