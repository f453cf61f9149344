/*
 * Registers a component that has nothing to configure.
 */
#include "game/world/SkyRotate.h"

#include "platform/core/TypeRegistry.h"

void RegisterSkyRotate() { engine::TypeRegistry::Get().RegisterComponent<SkyRotate>("SkyRotate"); }
