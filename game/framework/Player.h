#pragma once
// Player: marks the player character for the player triggers. It sits on the object the trigger
// sources report (by default the one carrying the character's rigid body) and holds the character's
// state-based controller.
#include "platform/character/StateCharacterController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Game::Scripts::Gameplay {

class Player : public engine::Component {
public:
    engine::Ref<engine::StateCharacterController> stateController;

    const engine::Ref<engine::StateCharacterController>& StateController() const { return stateController; }

    // Idle first, then the disable and enable that make the controller restore the character.
    void ResetStateToIdleAfterDeath();
};

}  // namespace Game::Scripts::Gameplay
