#pragma once
// Bounds: an axis-aligned box in world space, given by its centre and half size.
#include "platform/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};  // half the size

    static Bounds FromMinMax(const Vector3& min, const Vector3& max);
    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Points on the surface count as inside; boxes that only touch intersect.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(const Vector3& point) const;
    void Encapsulate(const Bounds& other);
};

}  // namespace engine
