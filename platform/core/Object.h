#pragma once
// Object: the base of everything a Ref can point at (game objects, components, assets).
//
// References reach an object through a small handle, which the engine clears when it destroys the
// object: every reference then reads as empty. The handle exists only while something holds it (a
// Ref, a scheduled call, a tween): an object nothing refers to, most of a scene, carries none, and
// the first reference made to it makes one. A severed object (destroyed, not yet freed) holds its
// empty handle itself, so references made to it later read empty too and share that handle.
//
// Handles are counted without atomics: references are made, copied and dropped on the main thread.
#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class Object;
class TypeInfo;

struct ObjectHandle {
    union {
        Object* target;          // null once the object is destroyed
        ObjectHandle* nextFree;  // while unused: the next unused handle
    };
    uint32_t holders;  // the HandlePtrs to it, and the severed object's own hold
};

// A counted pointer to a handle: copies share it, the last one to go frees it. Handles come from
// slabs and go back to a free list, so making and dropping one is a few instructions.
class HandlePtr {
public:
    HandlePtr() = default;
    HandlePtr(std::nullptr_t) {}
    explicit HandlePtr(ObjectHandle* h) : h_(h) {
        if (h_) ++h_->holders;
    }
    HandlePtr(const HandlePtr& o) : HandlePtr(o.h_) {}
    HandlePtr(HandlePtr&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    HandlePtr& operator=(const HandlePtr& o) {
        HandlePtr(o).swap(*this);
        return *this;
    }
    HandlePtr& operator=(HandlePtr&& o) noexcept {
        HandlePtr(std::move(o)).swap(*this);
        return *this;
    }
    ~HandlePtr() {
        if (h_) Release(h_);
    }
    void reset() { HandlePtr().swap(*this); }
    void swap(HandlePtr& o) noexcept { std::swap(h_, o.h_); }

    ObjectHandle* get() const { return h_; }
    ObjectHandle* operator->() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }
    friend bool operator==(const HandlePtr& a, const HandlePtr& b) { return a.h_ == b.h_; }
    friend bool operator==(const HandlePtr& a, std::nullptr_t) { return !a.h_; }

    // Drops one hold; the last frees the handle (and a live target forgets it).
    static void Release(ObjectHandle* h) {
        if (!--h->holders) Free(h);
    }
    // A handle nothing holds yet.
    static ObjectHandle* New(Object* target) {
        ObjectHandle* h = free_ ? free_ : Grow();
        free_ = h->nextFree;
        h->target = target;
        h->holders = 0;
        return h;
    }

private:
    static void Free(ObjectHandle* h);
    static ObjectHandle* Grow();  // a new slab of handles, as the free list
    static inline ObjectHandle* free_ = nullptr;
    ObjectHandle* h_ = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return id_; }
    // The registered type (set by the registry's factory or AddComponent); null for unregistered.
    const TypeInfo* type() const { return type_; }
    // Name used in messages: the object's own name, or the owning object's for a component.
    virtual std::string DisplayName() const = 0;

    HandlePtr handle() const {
        if (!handle_) handle_ = HandlePtr::New(const_cast<Object*>(this));
        return HandlePtr(handle_);
    }

private:
    friend class TypeRegistry;
    friend class World;
    friend class HandlePtr;
    // From now on every Ref to the object reads empty, those made later too.
    void Sever();
    bool severed() const { return handle_ && !handle_->target; }
    mutable ObjectHandle* handle_ = nullptr;
    int64_t id_;
    const TypeInfo* type_ = nullptr;
};

inline void HandlePtr::Free(ObjectHandle* h) {
    if (h->target) h->target->handle_ = nullptr;
    h->nextFree = free_;
    free_ = h;
}

// A shared asset named in a scene file's "assets" section ("$name"): materials, clips, textures, ...
class Asset : public Object {
public:
    std::string name;
    std::string DisplayName() const override { return name; }
};

}  // namespace engine
