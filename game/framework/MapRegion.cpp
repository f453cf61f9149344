/*
 * Registers the region marker, which has no fields or operations.
 */
#include "game/framework/MapRegion.h"

#include "platform/core/TypeRegistry.h"

void RegisterMapRegion() {
    engine::TypeRegistry::Get().RegisterComponent<Game::Scripts::Gameplay::MapRegion>("MapRegion");
}
