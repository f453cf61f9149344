/*
 * Makes the rectangle a box of zero thickness at z = 0.
 */
#include "platform/physics/BoxCollider2D.h"

namespace engine {

Shape BoxCollider2D::shape() const {
    const PlanePose pose = planePose();
    // Half sizes: 2 by 4 at scale 3 by 1 gives 3, 2 and 0.
    return Shape::Box(pose.center, pose.axes, Vector3(size * pose.scale * 0.5f, 0));
}

ShapeParams BoxCollider2D::params() const { return {offset.x, offset.y, size.x, size.y}; }

}  // namespace engine
