#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Transform.h"

#include <algorithm>

namespace engine {

Shape CapsuleCollider::shape() const {
    const Pose pose = Pose::Of(transform());
    const int axis = Clamp(direction, 0, 2);
    Vector3 local(0);
    local[axis] = 1;
    const float across = std::max(pose.scale[(axis + 1) % 3], pose.scale[(axis + 2) % 3]);
    const float r = radius * across;
    const float half = std::max(height * pose.scale[axis] * 0.5f - r, 0.f);
    const Vector3 c = pose.Point(center), along = pose.rotation * local * half;
    return Shape::Capsule(c - along, c + along, r);
}

ShapeParams CapsuleCollider::params() const { return {center.x, center.y, center.z, radius, height, static_cast<float>(direction)}; }

}  // namespace engine
