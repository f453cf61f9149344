#pragma once
// MeshCollider: a mesh's volume, given by its bounds: a box of `size` around `center`, turning and
// scaling with its object like a BoxCollider.
#include "platform/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    ShapeVector<Vector3> size{1};
    Shape shape() const override;
    ShapeParams params() const override;
};

}  // namespace engine
