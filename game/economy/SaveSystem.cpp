/*
 * Registers the SaveSystem component under its name in the type registry.
 */
#include "game/economy/SaveSystem.h"

#include "platform/core/TypeRegistry.h"

void RegisterSaveSystem() { engine::TypeRegistry::Get().RegisterComponent<SaveSystem>("SaveSystem"); }
