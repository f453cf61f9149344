#pragma once
// BoxCollider2D: a rectangle of `size` around `offset` in the x-y plane, turning with its object
// about z and scaling with its x-y scale.
#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    ShapeVector<Vector2> size{1};
    Shape shape() const override;
    ShapeParams params() const override;
};

}  // namespace engine
