#pragma once
// GameObject: a named object of a scene with a Transform and components.
//
// Activation: SetActive changes activeSelf; an object is active in the hierarchy when it and every
// ancestor are active. Finding by name or tag sees only objects active in the hierarchy; tags are
// answered from an index kept by World.
//
// Layout: an object is a few hundred bytes with its Transform and a component, most of a scene's
// memory, so its fields are packed: the tag is an index into the one table of tag names, the first
// two components (the Transform and one more) live inside the object, the flags share a byte. See Component.h for the lifecycle rules.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SmallVector.h"
#include "platform/core/Tags.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    using ComponentList = SmallVector<std::unique_ptr<Component>, 2>;

    // Creates an active, empty object at the root of the active scene.
    static Ref<GameObject> Create(std::string name = "New Game Object");

    std::string name;
    std::string DisplayName() const override { return name; }
    // "Root/Child/Object"
    std::string Path() const;

    Transform& transform() const { return static_cast<Transform&>(*components_.front()); }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    const std::string& tag() const { return Tags::Name(tag_); }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return Tags::Name(tag_) == tag; }
    int layer() const { return layer_; }
    // Layers are 0 to 31; another number is refused with an error line.
    void SetLayer(int layer);

    const ComponentList& components() const { return components_; }
    template <class T>
    Ref<T> GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->Is(Component::kDestroying)) return Ref<T>(t);
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->Is(Component::kDestroying)) out.emplace_back(t);
        return out;
    }
    // This object first, then its descendants parent first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return {};
        if (auto r = GetComponent<T>()) return r;
        for (Transform* child : transform().children())
            if (auto r = child->gameObject().GetComponentInChildren<T>(includeInactive)) return r;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Transform* t = &transform(); t; t = t->parent())
            if (auto r = t->gameObject().GetComponent<T>()) return r;
        return {};
    }
    // Adds a component; on an active object it gets Awake and OnEnable at once.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        FrameCallbacks::Note(*component);
        return Ref<T>(static_cast<T*>(&AddComponent(std::move(component), typeid(T))));
    }
    Component& AddComponent(std::unique_ptr<Component> component, std::type_index type);
    // A component of a registered type (or derived from it), or null.
    Component* GetComponent(const TypeInfo& type) const;

    // The first active object of that name (or "A/B" path from a root), in scene order.
    static Ref<GameObject> Find(std::string_view name);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    bool isTemplate() const { return template_; }

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend struct Detached;
    GameObject();
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& r : GetComponents<T>()) out.push_back(r);
        for (Transform* child : transform().children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    ComponentList components_;  // the Transform first
    Scene* scene_ = nullptr;
    uint32_t tag_ = Tags::kUntagged;
    uint32_t tagSlot_ = 0;     // its place among its tag's members (World's tag index)
    uint32_t sceneIndex_ = 0;  // its place in its scene's list of objects
    uint8_t layer_ = 0;
    bool activeSelf_ : 1 = true;
    bool activeInHierarchy_ : 1 = false;  // set by World when the object joins the live world
    bool template_ : 1 = false;           // a template or resource: never live, never found
    bool destroying_ : 1 = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// All live components of type T on objects active in the hierarchy, in creation order.
template <class T>
std::vector<Ref<T>> FindObjectsOfType();
template <class T>
Ref<T> FindObjectOfType();

// Clones a template or live object with its components and reflected fields; references that point
// inside the cloned hierarchy are remapped to the copy. The clone joins the world at once (Awake,
// OnEnable) at the given pose, under parent if given, else at the root of the active scene.
Ref<GameObject> Instantiate(const GameObject& original);
Ref<GameObject> Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
Ref<GameObject> Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays = false);
template <class T>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    Ref<GameObject> clone = Instantiate(original.gameObject(), position, rotation, parent);
    return clone ? clone->template GetComponent<T>() : Ref<T>();
}

// Destroys an object (with its children) or a component at the end of the frame after the delay
// (game seconds). Destroying an empty Ref is ignored.
void Destroy(Object& object, float delay = 0);
void Destroy(const RefBase& object, float delay = 0);
// Keeps a root object (and its children) alive across single scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine

#include "platform/core/World.h"

namespace engine {
template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    std::vector<Ref<T>> out;
    World::Current().ForEachLiveComponent([&](Component& c) {
        if (auto* t = dynamic_cast<T*>(&c); t && c.gameObject().activeInHierarchy()) out.emplace_back(t);
    });
    return out;
}
template <class T>
Ref<T> FindObjectOfType() {
    auto all = FindObjectsOfType<T>();
    return all.empty() ? Ref<T>() : all.front();
}
}  // namespace engine
