/*
 * Makes the circle a sphere centred at z = 0.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

Shape CircleCollider2D::shape() const {
    const PlanePose pose = planePose();
    // Radius 0.5 at scale 2 by 3 gives 1.5; an uneven scale makes no ellipse.
    return Shape::Sphere(pose.center, radius * std::max(pose.scale.x, pose.scale.y));
}

ShapeParams CircleCollider2D::params() const { return {offset.x, offset.y, radius}; }

}  // namespace engine
