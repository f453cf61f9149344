#pragma once
// BoxCollider: a box of `size` around `center` that turns and scales with its object; tested as an
// oriented box against the other shapes.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    ShapeVector<Vector3> size{1};
    Shape shape() const override;
    ShapeParams params() const override;
};

}  // namespace engine
