#include "platform/physics/MeshCollider.h"

namespace engine {

Shape MeshCollider::shape() const { return BoxShape(size); }

}  // namespace engine
