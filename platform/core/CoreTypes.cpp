#include "platform/core/CoreTypes.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void RegisterCoreTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry& r = TypeRegistry::Get();
    r.RegisterAbstract("GameObject", typeid(GameObject), nullptr);
    TypeBuilder<Component>(r.RegisterAbstract("Component", typeid(Component), nullptr))
        .Field("enabled", &Component::enabled_, &Component::SetEnabled);
    r.RegisterAbstract("Transform", typeid(Transform), &r.Of<Component>());
    r.RegisterAbstract("Asset", typeid(Asset), nullptr);
}

}  // namespace engine
