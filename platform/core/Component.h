#pragma once
// Component: the base of every behaviour on a GameObject.
//
// Lifecycle (the engine's rules; World.cpp carries them out and tests/core/LifecycleTest.cpp
// checks them with a recorder):
// - When a scene loads or an object is instantiated, each object that is active in the hierarchy gets,
//   per component in file order, Awake then OnEnable (if enabled); objects are visited parent first,
//   children in order. An object first activated later gets Awake then. Awake runs once, whether or
//   not the component is enabled.
// - Start runs once, before the component's first FixedUpdate or Update, for a component that is
//   enabled on an active object at that moment; a component disabled then starts when next enabled.
// - Disabling (enabled = false, or the object leaving the active hierarchy) calls OnDisable, and
//   enabling calls OnEnable; they alternate, never twice in a row.
// - Destroying calls OnDisable (if it was enabled) and then OnDestroy (if it was awoken), at the end
//   of the frame after the delay; Refs to it read empty from then on.
// - Update, LateUpdate, FixedUpdate and OnGUI run only for enabled components on active objects, in
//   creation order. Trigger and collision reports reach a component even while it is disabled.
// - Scheduled operations (Invoke) run even if the component was disabled or its object deactivated
//   meanwhile; they are dropped when it is destroyed. Routines stop when the object is deactivated or
//   the component destroyed.
#include "platform/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collider2D;
class Collision;
class Routine;
class World;

// Handle of a started routine, for StopCoroutine. Empty when the routine could not start.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// The frame callbacks a component's class overrides. A component made from its class (AddComponent<T>,
// a registered type's factory) carries them, and the world calls each frame callback only on the
// components whose class has it, so a callback a class leaves alone costs it nothing per frame. A
// component made any other way counts as having them all.
class Component;

// The trigger-stay callbacks count too: a stay, reported every step, is made only for a pair one of
// whose sides has a component that takes it.
struct FrameCallbacks {
    enum : uint8_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kOnGUI = 8,
        kTriggerStay = 16,
        kTriggerStay2D = 32,
        kAll = 63
    };
    template <class T>
    static constexpr uint8_t Of();
    template <class T>
    static void Note(T& component);
    static bool Has(const Component& component, uint8_t callback);
};

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }
    std::string DisplayName() const override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    Ref<T> GetComponent() const;

    // Operations scheduled by name: the name must be one of the operations this type registered.
    // Delays are game time.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float firstDelay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view operation) const;

    // Starts a timed routine; it runs at once up to its first wait. Refused (empty handle, error
    // line) when the object is not active.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter(Collision&) {}

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend class Callbacks;
    friend struct FrameCallbacks;
    friend void RegisterCoreTypes();

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's: scripts ask for it all the time
    bool enabled_ = true;  // a byte of its own: reflection reads it by address
    // Lifecycle state, kept by World, as bits of one byte: the frame's ready test is one comparison.
    enum StateBit : uint8_t {
        kAwoken = 1,
        kStarted = 2,
        kOnEnableDelivered = 4,  // OnEnable was called and OnDisable not yet
        kDestroying = 8,
        kObjectActive = 16,  // the object's activeInHierarchy, kept with it by World
        kWatched = 32,       // a Transform's (Transform::Watch): a byte of its own would cost it 8
    };
    bool Is(StateBit bit) const { return state_ & bit; }
    void Set(StateBit bit, bool on) { state_ = static_cast<uint8_t>(on ? state_ | bit : state_ & ~bit); }
    uint8_t state_ = 0;
    uint8_t frameCallbacks_ = FrameCallbacks::kAll;
    uint32_t listIndex_ = 0;  // its place in World's list of live components
};

// A class leaves a callback alone when naming it in the class finds Component's own. A name that is
// hidden, overloaded or not accessible from here counts as overridden, which is always safe.
template <class T>
constexpr uint8_t FrameCallbacks::Of() {
    using Callback = void (Component::*)();
    uint8_t mask = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), Callback>) mask |= kFixedUpdate;
    } else {
        mask |= kFixedUpdate;
    }
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), Callback>) mask |= kUpdate;
    } else {
        mask |= kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), Callback>) mask |= kLateUpdate;
    } else {
        mask |= kLateUpdate;
    }
    if constexpr (requires { &T::OnGUI; }) {
        if (!std::is_same_v<decltype(&T::OnGUI), Callback>) mask |= kOnGUI;
    } else {
        mask |= kOnGUI;
    }
    if constexpr (requires { &T::OnTriggerStay; }) {
        if (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>) mask |= kTriggerStay;
    } else {
        mask |= kTriggerStay;
    }
    if constexpr (requires { &T::OnTriggerStay2D; }) {
        if (!std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)>) mask |= kTriggerStay2D;
    } else {
        mask |= kTriggerStay2D;
    }
    return mask;
}

inline bool FrameCallbacks::Has(const Component& component, uint8_t callback) {
    return (component.frameCallbacks_ & callback) != 0;
}

template <class T>
void FrameCallbacks::Note(T& component) {
    static_cast<Component&>(component).frameCallbacks_ = Of<T>();
}

// Entry points that other platform parts (physics, UI) use to deliver callbacks, each under the
// engine's error containment.
class Callbacks {
public:
    static void TriggerEnter(Component& c, Collider& other);
    static void TriggerStay(Component& c, Collider& other);
    static void TriggerExit(Component& c, Collider& other);
    static void TriggerEnter2D(Component& c, Collider2D& other);
    static void TriggerStay2D(Component& c, Collider2D& other);
    static void TriggerExit2D(Component& c, Collider2D& other);
    static void CollisionEnter(Component& c, Collision& collision);
};

}  // namespace engine
