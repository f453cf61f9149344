#pragma once
// Ref<T>: the one kind of reference a component holds to another object, component or asset.
//
// A Ref reads as empty once its target is destroyed (`if (ref)`), and using an empty one throws
// MissingReferenceError. The engine catches that error around every callback (World::Guard) and
// names the component field the Ref lives in by its address.
#include "platform/core/Object.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

class MissingReferenceError : public std::runtime_error {
public:
    MissingReferenceError(const void* where, std::string targetType)
        : std::runtime_error("missing reference (" + targetType + ")"), where(where), targetType(std::move(targetType)) {}
    const void* where;       // address of the Ref that was used, to name the field
    std::string targetType;  // the type it should have pointed at
};

std::string ReadableTypeName(const std::type_info& type);
std::string ReadableTypeName(std::type_index type);

// Type-erased part of every Ref, which reflection uses to read, set and remap references.
class RefBase {
public:
    Object* object() const { return handle_ ? handle_->target : nullptr; }
    explicit operator bool() const { return object() != nullptr; }
    void ResetObject(Object* o) { handle_ = o ? o->handle() : nullptr; }
    void Reset() { handle_.reset(); }
    friend bool operator==(const RefBase& a, const RefBase& b) { return a.object() == b.object(); }

protected:
    RefBase() = default;
    explicit RefBase(Object* o) : handle_(o ? o->handle() : nullptr) {}
    HandlePtr handle_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : RefBase(other.get()) {}

    // The target, or nullptr when empty. Never throws.
    T* get() const { return static_cast<T*>(object()); }
    T& operator*() const { return Require(); }
    T* operator->() const { return &Require(); }
    // Cast to a more derived type; empty if the target is not one.
    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.object() == b.object(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T& Require() const {
        T* t = get();
        if (!t) throw MissingReferenceError(this, ReadableTypeName(typeid(T)));
        return *t;
    }
};

}  // namespace engine
