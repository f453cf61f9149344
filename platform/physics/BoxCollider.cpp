#include "platform/physics/BoxCollider.h"

namespace engine {

Shape BoxCollider::shape() const { return BoxShape(size); }

}  // namespace engine
