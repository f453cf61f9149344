/*
 * Places the collider's sphere in the world through its transform's pose, and reports the local
 * values that sphere is built from.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

#include <algorithm>

namespace engine {

Shape SphereCollider::shape() const {
    const Pose pose = Pose::Of(transform());
    return Shape::Sphere(pose.Point(center), radius * std::max({pose.scale.x, pose.scale.y, pose.scale.z}));
}

ShapeParams SphereCollider::params() const { return {center.x, center.y, center.z, radius}; }

}  // namespace engine
