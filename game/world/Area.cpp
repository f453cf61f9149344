/*
 * Registers the component and both its fields by name.
 */
#include "game/world/Area.h"

#include "platform/core/TypeRegistry.h"

void RegisterArea() {
    engine::TypeRegistry::Get().RegisterComponent<Area>("Area").Field("name", &Area::name).Field("isCreated", &Area::isCreated);
}
