/*
 * Objects are built off to the side in a Detached group, which is then handed to World to go live;
 * Create and the Instantiate overloads both take this path. SetActive, SetTag and AddComponent
 * change the object first and then notify World, except on a template or an object without a
 * scene. Lookups by name or tag and destruction are passed on to World::Current(). Order matters
 * while building: the Transform goes in first, and a clone gets its parent and pose before it is
 * attached.
 */
#include "platform/core/GameObject.h"

#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace engine {

GameObject::GameObject() {
    TypeRegistry::Get().Stamp(*this, typeid(GameObject));
    auto t = std::unique_ptr<Transform>(new Transform());
    TypeRegistry::Get().Stamp(*t, typeid(Transform));
    FrameCallbacks::Note(*t);
    t->Set(Component::kStarted, true);  // it has no Start: it need not wait among those to start
    t->gameObject_ = this;
    t->transform_ = t.get();
    // The Transform must be the first component: transform() casts components_.front() without
    // checking its type.
    components_.push_back(std::move(t));
}

// These are defined here, where GameObject is complete, because destroying a unique_ptr to it
// needs the full type.
Detached::Detached() = default;
Detached::Detached(Detached&&) noexcept = default;
Detached& Detached::operator=(Detached&&) noexcept = default;
Detached::~Detached() = default;
Scene::Scene(std::string name, int buildIndex, int handle)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}
Scene::~Scene() = default;

GameObject& Detached::Add(std::string name) {
    // GameObject's constructor is private and Detached is a friend, so make_unique could not call
    // it.
    objects.push_back(std::unique_ptr<GameObject>(new GameObject()));
    objects.back()->name = std::move(name);
    return *objects.back();
}

// A root here has no parent at all, so an object already parented to something outside the group
// is not listed.
std::vector<GameObject*> Detached::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

Ref<GameObject> GameObject::Create(std::string name) {
    Detached d;
    GameObject& go = d.Add(std::move(name));
    // The reference go outlives the move: the group holds its objects by unique_ptr, so they keep
    // their addresses.
    World::Current().Attach(std::move(d), World::Current().activeScene());
    return Ref<GameObject>(go);
}

std::string GameObject::Path() const {
    std::string path = name;
    // Names are put in front while walking up: C under B under A grows from "C" to "B/C" to
    // "A/B/C".
    for (const Transform* t = transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // A template, or an object not yet in a scene, just records the flag.
    if (template_ || !scene_) return;
    if (!Trace::Muted() && Trace::Active()) Trace::Emit(TraceKind::Activation, (on ? "activate " : "deactivate ") + Path());
    World::Current().OnActiveChanged(*this);
}

void GameObject::SetTag(std::string tag) {
    // The old index is kept so that World can take the object out of that tag's members.
    const uint32_t old = tag_;
    tag_ = Tags::Intern(tag);
    if (tag_ != old && !template_ && scene_) World::Current().OnTagChanged(*this, old);
}

void GameObject::SetLayer(int layer) {
    // The range is checked before the cast, since 300 would narrow to 44 in a uint8_t.
    if (layer < 0 || layer > 31) {
        Debug::LogError("SetLayer: " + std::to_string(layer) + " is not a layer (0 to 31); '" + Path() +
                        "' stays on layer " + std::to_string(layer_));
        return;
    }
    layer_ = static_cast<uint8_t>(layer);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component, std::type_index type) {
    // Taken before the pointer is moved into the list, as it is still needed for the notification
    // and the result.
    Component& c = *component;
    if (!c.type()) TypeRegistry::Get().Stamp(c, type);
    c.gameObject_ = this;
    c.transform_ = &transform();
    // The owner, Transform and active state are in place before World hears of the component.
    c.Set(Component::kObjectActive, activeInHierarchy_);
    components_.push_back(std::move(component));
    if (!template_ && scene_) World::Current().OnComponentAdded(c);
    return c;
}

// Matches derived types too and returns the first in list order; components without a type or
// being destroyed are passed over.
Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->type() && c->type()->IsA(type) && !c->Is(Component::kDestroying)) return c.get();
    return nullptr;
}

Ref<GameObject> GameObject::Find(std::string_view name) { return Ref<GameObject>(World::Current().Find(name)); }
Ref<GameObject> GameObject::FindWithTag(std::string_view tag) { return Ref<GameObject>(World::Current().FindWithTag(tag)); }
std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return World::Current().FindAllRefsWithTag(tag);
}

namespace {
Ref<GameObject> AttachClone(Detached&& clone, Transform* parent) {
    World& world = World::Current();
    GameObject& root = *clone.objects.front();
    // A parent must already be in a scene, because scene() dereferences its pointer.
    Scene& scene = parent ? parent->gameObject().scene() : world.activeScene();
    world.Attach(std::move(clone), scene);
    return Ref<GameObject>(root);
}
}  // namespace

Ref<GameObject> Instantiate(const GameObject& original) {
    Detached clone = World::Current().Clone(original);
    return AttachClone(std::move(clone), nullptr);
}

Ref<GameObject> Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    Detached clone = World::Current().Clone(original);
    Transform& t = clone.objects.front()->transform();
    // Parenting comes before the pose so that position and rotation are the last word, and both
    // come before attaching.
    if (parent) t.SetParent(parent, false);
    t.SetPosition(position);
    t.SetRotation(rotation);
    return AttachClone(std::move(clone), parent);
}

Ref<GameObject> Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    Detached clone = World::Current().Clone(original);
    if (parent) clone.objects.front()->transform().SetParent(parent, worldPositionStays);
    return AttachClone(std::move(clone), parent);
}

void Destroy(Object& object, float delay) { World::Current().Destroy(object, delay); }
void Destroy(const RefBase& object, float delay) {
    if (Object* o = object.object()) World::Current().Destroy(*o, delay);
}

void DontDestroyOnLoad(GameObject& object) {
    World& world = World::Current();
    if (object.transform().parent()) {
        Debug::LogError("DontDestroyOnLoad: '" + object.Path() + "' is not a root object");
        return;
    }
    world.MoveToScene(object, world.dontDestroyOnLoadScene());
}

// A component is shown by its owner's path, so one on B under A gives "A/B".
std::string ReferenceText(const Object* o) {
    if (!o) return "none";
    if (auto* go = dynamic_cast<const GameObject*>(o)) return go->Path();
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().Path();
    return o->DisplayName();
}

}  // namespace engine
