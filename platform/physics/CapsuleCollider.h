#pragma once
// CapsuleCollider: a capsule of `radius` and total `height` (end caps included) around `center`,
// along the object's own x, y or z axis (`direction` 0, 1 or 2). The height scales with the object's
// scale along that axis, the radius with the larger of the other two.
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    ShapeField<float> radius = 0.5f;
    ShapeField<float> height = 2.f;
    ShapeField<int> direction = 1;
    Shape shape() const override;
    ShapeParams params() const override;

protected:
    Vector3 Extent(const Pose& pose, const Shape& made) const override;

private:
    // The radius and the half segment from the centre to an end sphere's centre, in the world.
    float Radius(const Pose& pose) const;
    Vector3 HalfSegment(const Pose& pose) const;
};

}  // namespace engine
