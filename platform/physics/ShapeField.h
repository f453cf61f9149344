#pragma once
// The fields a collider's shape is made from (isTrigger, centre, size, radius, ...) count every
// assignment that changes them (a script that writes the same value every frame costs nothing), so the physics world knows when to look at the shapes of the colliders that do not
// move (ContactSpace) without reading them at every step. They read, compare and convert as the
// plain value they hold; scenes and the runner set them by the same names and kinds.
#include "platform/core/Math.h"

#include <cstdint>

namespace engine {

struct ShapeEdits {
    static inline uint64_t count = 0;  // assignments to any collider's shape fields so far
};

// A number, flag or index.
template <class T>
class ShapeField {
public:
    using Wrapped = T;
    constexpr ShapeField(T value = T()) : value_(value) {}
    ShapeField(const ShapeField& other) : value_(other.value_) {}
    ShapeField& operator=(const ShapeField& other) { return *this = other.value_; }
    ShapeField& operator=(T value) {
        if (!(value == value_)) ++ShapeEdits::count;
        value_ = value;
        return *this;
    }
    operator T() const { return value_; }
    static T* Inner(ShapeField* f) { return &f->value_; }

private:
    T value_;
};

// A vector: a Vector2 or Vector3 itself (components, maths), whose whole assignment is counted.
template <class V>
class ShapeVector : public V {
public:
    using Wrapped = V;
    using V::V;
    ShapeVector(const V& v) : V(v) {}
    ShapeVector(const ShapeVector& other) : V(other) {}
    ShapeVector& operator=(const ShapeVector& other) { return *this = static_cast<const V&>(other); }
    ShapeVector& operator=(const V& v) {
        if (!(v == static_cast<const V&>(*this))) ++ShapeEdits::count;
        V::operator=(v);
        return *this;
    }
    static V* Inner(ShapeVector* f) { return f; }
};

}  // namespace engine
