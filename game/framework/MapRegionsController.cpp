#include "game/framework/MapRegionsController.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>

namespace Game::Scripts::Gameplay {

void MapRegionsController::TurnOnRegion(MapRegion& region) { TurnRegion(region, true); }

void MapRegionsController::TurnOffRegion(MapRegion& region) { TurnRegion(region, false); }

void MapRegionsController::TurnOffAllWithout(MapRegion& region) {
    TurnRegion(region, true);
    // Works on a copy: the stored list is never changed.
    std::vector<engine::Ref<MapRegion>> others = mapRegions;
    auto it = std::find(others.begin(), others.end(), engine::Ref<MapRegion>(region));
    if (it != others.end()) others.erase(it);
    for (const engine::Ref<MapRegion>& other : others) TurnRegion(*other, false);
}

void MapRegionsController::TurnRegion(MapRegion& region, bool on) { region.gameObject().SetActive(on); }

}  // namespace Game::Scripts::Gameplay

// The three region operations take a region argument, so they are code operations, not registered ones.
void RegisterMapRegionsController() {
    using Game::Scripts::Gameplay::MapRegionsController;
    engine::TypeRegistry::Get()
        .RegisterComponent<MapRegionsController>("MapRegionsController")
        .Field("mapRegions", &MapRegionsController::mapRegions)
        .Operation("TurnOnRegion", &MapRegionsController::TurnOnRegion)
        .Operation("TurnOffRegion", &MapRegionsController::TurnOffRegion)
        .Operation("TurnOffAllWithout", &MapRegionsController::TurnOffAllWithout);
}
