#pragma once
// Shape: a collider's volume in world space (an oriented box, a sphere or a capsule) and the geometry
// the physics world needs of it: its bounding box, overlap tests, the closest point and ray hits.
// 2D colliders use the same shapes flattened into the plane z = 0 (a box with no depth, a sphere
// standing for a circle), which gives the x-y overlap rules without a second set of tests.
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"

#include <cstdint>

namespace engine {

class Transform;

// The world pose of a transform as colliders use it: position, rotation and lossy scale.
struct Pose {
    Vector3 position{0};
    Quaternion rotation = identity;
    Vector3 scale{1};
    static Pose Of(const Transform& t);
    Vector3 Point(const Vector3& local) const { return position + rotation * (scale * local); }
};

struct Shape {
    enum class Kind : uint8_t { Box, Sphere, Capsule };
    // What a shape that only moved has changed, first and together (ColliderBase::CachedShape).
    Kind kind = Kind::Box;
    Vector3 center{0};       // box and sphere centre; a capsule's segment midpoint
    Vector3 boundsMin{0}, boundsMax{0};
    glm::mat3 axes{1};       // box: world directions of its local x, y and z (columns)
    Vector3 halfExtents{0};  // box
    float radius = 0;        // sphere and capsule
    Vector3 segmentA{0}, segmentB{0};  // capsule: centres of its two end spheres

    static Shape Box(const Vector3& center, const glm::mat3& axes, const Vector3& halfExtents);
    // A box's reach from its centre along the world axes (half its bounds).
    Vector3 BoxReach() const {
        return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z;
    }
    static Shape Sphere(const Vector3& center, float radius);
    static Shape Capsule(const Vector3& a, const Vector3& b, float radius);
    Bounds bounds() const { return Bounds::FromMinMax(boundsMin, boundsMax); }
};

// Touching counts as overlapping.
bool Overlaps(const Shape& a, const Shape& b);
// The point of the shape nearest to p: p itself when p is inside.
Vector3 ClosestPoint(const Shape& s, const Vector3& p);

struct ShapeHit {
    float distance = 0;
    Vector3 normal{0};
};
// The first point where a ray (unit direction) enters the shape within maxDistance. A ray that
// starts inside the shape does not hit it.
bool Raycast(const Shape& s, const Vector3& origin, const Vector3& direction, float maxDistance, ShapeHit& hit);

}  // namespace engine
