/*
 * Registers the core types, the KeyCode names and the InputSystem itself; the static flag makes
 * later calls return early, so the system is not added twice.
 */
#include "platform/input/InputTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"

namespace engine {

void RegisterInputTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry::Get().RegisterEnum<KeyCode>("KeyCode", KeyCodeMembers());
    World::Current().AddSystem(InputSystem::Get());
}

}  // namespace engine
