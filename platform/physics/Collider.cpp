/*
 * Ties 3D colliders to the 3D contact space and to the body found for their object. BoxShape
 * builds a box from the object's pose. ShapeMade runs once a shape is cached and records what it
 * needs to follow later moves.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Collider::Collider() : ColliderBase(PhysicsWorld::Get().space3D()) {}

Ref<Rigidbody> Collider::attachedRigidbody() const { return Ref<Rigidbody>(PhysicsWorld::Get().bodies3D().Of(gameObject())); }

ColliderBase::Attachment Collider::attachment() const {
    Rigidbody* body = PhysicsWorld::Get().bodies3D().Of(gameObject());
    // The contact space keeps the flag's address and reads it at each step, so toggling
    // isKinematic needs no new attachment.
    return {body, body && !body->isKinematic, body ? &body->isKinematic : nullptr};
}

Shape Collider::BoxShape(const Vector3& size) const {
    const Pose pose = Pose::Of(transform());
    return Shape::Box(pose.Point(center), glm::mat3_cast(pose.rotation), pose.scale * size * 0.5f);
}

void Collider::ShapeMade() {
    const Pose pose = Pose::Of(transform());
    // Rotation and scale are baked into both values, so they hold only until the transform turns
    // or scales.
    Follows(pose.rotation * (pose.scale * static_cast<const Vector3&>(center)), Extent(pose, cachedShape()));
}

Vector3 Collider::Extent(const Pose&, const Shape& made) const {
    return made.kind == Shape::Kind::Sphere ? Vector3(made.radius) : made.BoxReach();
}

}  // namespace engine
