/*
 * Treats a mesh as a box; no triangles are read.
 */
#include "platform/physics/MeshCollider.h"

namespace engine {

// Uses size alone; center appears only in params().
Shape MeshCollider::shape() const { return BoxShape(size); }

ShapeParams MeshCollider::params() const { return {center.x, center.y, center.z, size.x, size.y, size.z}; }

}  // namespace engine
