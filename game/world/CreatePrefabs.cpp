/*
 * Registers a component that has no fields or operations.
 */
#include "game/world/CreatePrefabs.h"

#include "platform/core/TypeRegistry.h"

void RegisterCreatePrefabs() { engine::TypeRegistry::Get().RegisterComponent<CreatePrefabs>("CreatePrefabs"); }
