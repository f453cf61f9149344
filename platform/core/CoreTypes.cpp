/*
 * Adds the engine's base types to the shared TypeRegistry once per process. A static flag, set
 * before the work starts, makes later calls return at once.
 */
#include "platform/core/CoreTypes.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void RegisterCoreTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry& r = TypeRegistry::Get();
    // The object's own operations a scene can bind ("@panel:GameObject.SetActive(false)"); a call
    // holds the object's Transform.
    TypeInfo& gameObject = r.RegisterAbstract("GameObject", typeid(GameObject), nullptr);
    // The call arrives with a Component and a type-erased argument; the cast to bool relies on the
    // TypeOf<bool> declared beside it.
    gameObject.operations.push_back({"SetActive", {}, &TypeOf<bool>(), [](Component& t, const void* on) {
                                         t.gameObject().SetActive(*static_cast<const bool*>(on));
                                     }});
    TypeBuilder<Component>(r.RegisterAbstract("Component", typeid(Component), nullptr))
        .Field("enabled", &Component::enabled_, &Component::SetEnabled)
        .Operation("SetEnabled", &Component::SetEnabled);
    // Looks up Component's entry, so it must come after the Component registration.
    r.RegisterAbstract("Transform", typeid(Transform), &r.Of<Component>());
    r.RegisterAbstract("Asset", typeid(Asset), nullptr);
}

}  // namespace engine
