/*
 * Turns radius, height and direction into a world segment with a radius. HalfSegment depends on
 * Radius, and both shape() and Extent use HalfSegment, so a capsule moved with its object matches
 * one made anew.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Transform.h"

#include <algorithm>

namespace engine {

float CapsuleCollider::Radius(const Pose& pose) const {
    const int axis = Clamp(direction, 0, 2);
    // The two other axes, wrapping round: for axis 2 they are 0 and 1.
    return radius * std::max(pose.scale[(axis + 1) % 3], pose.scale[(axis + 2) % 3]);
}

Vector3 CapsuleCollider::HalfSegment(const Pose& pose) const {
    const int axis = Clamp(direction, 0, 2);
    Vector3 local(0);
    local[axis] = 1;
    // The cap is taken off the half height: height 2 and radius 0.5 at scale 1 leave 0.5. A height
    // below twice the radius leaves 0, a sphere.
    const float half = std::max(height * pose.scale[axis] * 0.5f - Radius(pose), 0.f);
    return pose.rotation * local * half;
}

Shape CapsuleCollider::shape() const {
    const Pose pose = Pose::Of(transform());
    const Vector3 c = pose.Point(center), along = HalfSegment(pose);
    return Shape::Capsule(c - along, c + along, Radius(pose));
}

Vector3 CapsuleCollider::Extent(const Pose& pose, const Shape&) const { return HalfSegment(pose); }

ShapeParams CapsuleCollider::params() const { return {center.x, center.y, center.z, radius, height, static_cast<float>(direction)}; }

}  // namespace engine
