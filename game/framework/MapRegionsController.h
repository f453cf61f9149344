#pragma once
// MapRegionsController: shows one region of the level and hides the others. Its operations are
// bound in the scene; no game code calls them.
#include "game/framework/MapRegion.h"

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Game::Scripts::Gameplay {

class MapRegionsController : public engine::Component {
public:
    std::vector<engine::Ref<MapRegion>> mapRegions;

    void TurnOnRegion(MapRegion& region);
    void TurnOffRegion(MapRegion& region);
    // Activates `region` and deactivates every other listed region; `region` need not be listed.
    void TurnOffAllWithout(MapRegion& region);

private:
    void TurnRegion(MapRegion& region, bool on);
};

}  // namespace Game::Scripts::Gameplay
