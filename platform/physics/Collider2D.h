#pragma once
// Collider2D: the base of the 2D colliders (box, circle). They live in the x-y plane: an object's z
// position is ignored and it turns only about z. They pair only with other 2D colliders and report
// OnTriggerEnter2D / Stay2D / Exit2D by the rules of PhysicsWorld.h; 2D bodies do not collide.
#include "platform/physics/ColliderBase.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public ColliderBase {
public:
    ShapeVector<Vector2> offset{0};  // the shape's centre in the object's own x-y space

    // The Rigidbody2D on this object or on the nearest ancestor that has one; empty without.
    Ref<Rigidbody2D> attachedRigidbody() const;
    Attachment attachment() const override;

protected:
    Collider2D();
    // The object's pose flattened into the plane: the shape's centre (at z = 0), its axes turned by
    // the object's angle about z, and the x-y scale.
    struct PlanePose {
        Vector3 center{0};
        glm::mat3 axes{1};
        Vector2 scale{1};
    };
    PlanePose planePose() const;
};

}  // namespace engine
