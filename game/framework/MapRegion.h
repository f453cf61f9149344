#pragma once
// MapRegion: marks the scene object that holds one region of the level.
#include "platform/core/Component.h"

namespace Game::Scripts::Gameplay {

class MapRegion : public engine::Component {};

}  // namespace Game::Scripts::Gameplay
