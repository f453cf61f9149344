/*
 * Asks for an app review whenever the player enters the trigger.
 */
#include "game/framework/OpenRateAppByTrigger.h"

#include "game/ads/RateAppService.h"

#include "platform/core/TypeRegistry.h"

namespace Game::Scripts::Gameplay::Other {

void OpenRateAppByTrigger::PlayerEntered(Player&) { RateAppService::RequestReview(); }

}  // namespace Game::Scripts::Gameplay::Other

void RegisterOpenRateAppByTrigger() {
    using Game::Scripts::Gameplay::Other::GameplayPlayerTrigger;
    using Game::Scripts::Gameplay::Other::OpenRateAppByTrigger;
    // Names GameplayPlayerTrigger as the base, whose own registration lists triggerComponent and
    // deactivateAfterEvent.
    engine::TypeRegistry::Get().RegisterComponent<OpenRateAppByTrigger, GameplayPlayerTrigger>("OpenRateAppByTrigger");
}
