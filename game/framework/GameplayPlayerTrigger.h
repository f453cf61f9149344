#pragma once
// GameplayPlayerTrigger: the base of the player triggers. While enabled it listens to its Trigger's
// enter reports of objects carrying Player; on one it runs PlayerEntered, then tells the subscribers
// of OnPlayerEnteredTrigger, then deactivates its own object if deactivateAfterEvent is set. So a
// trigger's own effects have run by the time its subscribers hear of it.
#include "game/framework/Player.h"
#include "game/framework/Trigger.h"

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Game::Scripts::Gameplay::Other {

class GameplayPlayerTrigger : public engine::Component {
public:
    engine::Ref<Components::Triggers::Trigger> triggerComponent;  // required
    bool deactivateAfterEvent = false;

    engine::Event<GameplayPlayerTrigger&> OnPlayerEnteredTrigger;

protected:
    GameplayPlayerTrigger() = default;

    void OnEnable() override;
    void OnDisable() override;

    // Stops listening to enter reports, as disabling does, until the trigger is enabled again.
    void ClearSubscriptions();
    virtual void PlayerEntered(Player& player) = 0;

private:
    void ActivateEvent(Components::Triggers::Trigger& trigger, engine::Component& component);
    Components::Triggers::TriggerDelegate listener() { return {this, &GameplayPlayerTrigger::ActivateEvent}; }

    // The dispatcher the listener was added to, so it is removed from that one even if
    // triggerComponent changed meanwhile or was destroyed first (as at a scene unload).
    engine::Ref<Components::Triggers::Trigger> listenedTo_;
};

}  // namespace Game::Scripts::Gameplay::Other
