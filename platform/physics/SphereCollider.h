#pragma once
// SphereCollider: a sphere of `radius` around `center`; the radius grows with the largest of the
// object's scale factors.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    ShapeField<float> radius = 0.5f;
    Shape shape() const override;
    ShapeParams params() const override;
};

}  // namespace engine
