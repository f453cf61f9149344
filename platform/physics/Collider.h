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
    bool Simulated(const Component& body) const override;

protected:
    Collider();
    // A box of the given size around `center`, oriented and scaled with the object.
    Shape BoxShape(const Vector3& size) const;
    // A box or sphere follows its object's position from the centre's offset, turned and scaled, and
    // its reach from the centre, worked out as the shape was made.
    bool MoveShape(Shape& shape) const override;
    void ShapeMade() override;

private:
    Vector3 shapeOffset_{0}, shapeReach_{-1};  // a negative reach: the shape cannot be moved
};

}  // namespace engine
