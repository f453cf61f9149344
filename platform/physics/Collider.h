#pragma once
// Collider: the base of the 3D colliders (box, sphere, capsule, mesh). See ColliderBase.h for when a
// collider takes part and PhysicsWorld.h for what it reports.
#include "platform/physics/ColliderBase.h"

namespace engine {

class Rigidbody;

class Collider : public ColliderBase {
public:
    ShapeVector<Vector3> center{0};  // the shape's centre in the object's own space

    // The Rigidbody this collider moves with: the one on its object or on the nearest ancestor that
    // has one (taking part: enabled on an active object); empty when there is none.
    Ref<Rigidbody> attachedRigidbody() const;
    Attachment attachment() const override;

protected:
    Collider();
    // A box of the given size around `center`, oriented and scaled with the object.
    Shape BoxShape(const Vector3& size) const;
    // A shape follows its object's position from what was worked out as it was made: the centre's
    // offset (turned and scaled) and its extent from the centre, for a box or sphere its reach along
    // the world axes, for a capsule the half segment (Extent). Moved so, it is the shape made anew,
    // bit for bit: the same sums as Pose::Point, then Shape::Box, Sphere or Capsule.
    void ShapeMade() override;
    virtual Vector3 Extent(const Pose& pose, const Shape& made) const;
};

}  // namespace engine
