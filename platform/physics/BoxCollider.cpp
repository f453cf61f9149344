/*
 * Builds the world box through the base class and lists the fields whose change remakes it.
 */
#include "platform/physics/BoxCollider.h"

namespace engine {

Shape BoxCollider::shape() const { return BoxShape(size); }

ShapeParams BoxCollider::params() const { return {center.x, center.y, center.z, size.x, size.y, size.z}; }

}  // namespace engine
