#pragma once
// CircleCollider2D: a circle of `radius` around `offset` in the x-y plane; the radius grows with the
// larger of the object's x and y scale.
#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    ShapeField<float> radius = 0.5f;
    Shape shape() const override;
    ShapeParams params() const override;
};

}  // namespace engine
