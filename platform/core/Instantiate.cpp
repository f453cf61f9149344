// Instantiation: World::Clone copies an object hierarchy with its components and every reflected
// field; references that point inside the copied hierarchy are remapped to the copy.
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <functional>
#include <unordered_map>

namespace engine {

// Works in two passes: the first builds the objects and empty components and records which copy
// belongs to which original, the second fills in the fields. The result is detached, so the caller
// can still parent and place it before it goes live.
Detached World::Clone(const GameObject& original) {
    Detached out;
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    const TypeRegistry& registry = TypeRegistry::Get();

    std::function<void(const GameObject&, Transform*)> copy = [&](const GameObject& src, Transform* parent) {
        GameObject& dst = out.Add(src.name);
        dst.tag_ = src.tag_;
        dst.layer_ = src.layer_;
        dst.activeSelf_ = src.activeSelf_;
        Transform& t = dst.transform();
        if (parent) {
            t.localPosition_ = src.transform().localPosition_;
            t.localRotation_ = src.transform().localRotation_;
            t.localScale_ = src.transform().localScale_;
            t.parent_ = parent;
            parent->children_.push_back(&t);
        } else {
            // The root is copied without its parent, so its world pose becomes its local one.
            t.localPosition_ = src.transform().position();
            t.localRotation_ = src.transform().rotation();
            t.localScale_ = src.transform().lossyScale();
        }
        map[&src] = &dst;
        map[&src.transform()] = &t;
        // Index 0 is the Transform, which the new object already has and which was copied by hand
        // above.
        for (size_t i = 1; i < src.components_.size(); ++i) {
            const Component& sc = *src.components_[i];
            if (sc.Is(Component::kDestroying)) continue;
            std::unique_ptr<Object> made = sc.type() ? registry.Create(*sc.type()) : nullptr;
            if (!made) {
                Debug::LogError("Instantiate: the component " + ReadableTypeName(typeid(sc)) + " on '" + src.Path() +
                                "' is not a registered type and is left out of the copy");
                continue;
            }
            // Ownership leaves made here and is taken up again by the push_back below.
            auto* dc = static_cast<Component*>(made.release());
            dc->gameObject_ = &dst;
            dc->transform_ = &dst.transform();
            dc->enabled_ = sc.enabled_;
            dst.components_.push_back(std::unique_ptr<Component>(dc));
            map[&sc] = dc;
            pairs.emplace_back(&sc, dc);
        }
        for (Transform* child : src.transform().children_) copy(child->gameObject(), &t);
    };
    copy(original, nullptr);

    // This waits until the whole hierarchy is mapped, since a field may refer to an object copied
    // later.
    for (auto [src, dst] : pairs)
        for (const FieldInfo* f : src->type()->AllFields()) {
            // Casting to Object first gives the field accessor the same base pointer on both
            // sides.
            void* to = f->address(static_cast<Object*>(dst));
            f->type->Assign(to, f->address(const_cast<Object*>(static_cast<const Object*>(src))));
            f->type->ForEachRef(to, [&](RefBase& ref) {
                // A reference to something outside the hierarchy is not in the map and keeps the
                // target it was assigned.
                if (auto it = map.find(ref.object()); it != map.end()) ref.ResetObject(it->second);
            });
        }
    return out;
}

}  // namespace engine
