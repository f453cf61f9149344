/*
 * Ties 2D colliders to the 2D contact space and flattens their object's pose into the plane for
 * the shapes to build on. ShapeMade is not overridden here, so a 2D shape is made in full after a
 * move.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

namespace engine {

Collider2D::Collider2D() : ColliderBase(PhysicsWorld::Get().space2D()) {}

Ref<Rigidbody2D> Collider2D::attachedRigidbody() const {
    return Ref<Rigidbody2D>(PhysicsWorld::Get().bodies2D().Of(gameObject()));
}

// Never dynamic, so two solid 2D colliders make no pair; one must be a trigger.
ColliderBase::Attachment Collider2D::attachment() const { return {PhysicsWorld::Get().bodies2D().Of(gameObject()), false}; }

Collider2D::PlanePose Collider2D::planePose() const {
    const Pose pose = Pose::Of(transform());
    const Vector3 right = pose.rotation * Vector3(1, 0, 0);
    // The angle is that of the turned x axis seen in the plane; its z part is dropped.
    const float angle = std::atan2(right.y, right.x);
    const float c = std::cos(angle), s = std::sin(angle);
    PlanePose out;
    out.axes = glm::mat3(Vector3(c, s, 0), Vector3(-s, c, 0), Vector3(0, 0, 1));
    out.scale = Vector2(pose.scale);
    // Scaled before it is turned: offset (1, 0) at scale 2 and 90 degrees becomes (0, 2).
    const Vector3 shifted = out.axes * Vector3(offset * out.scale, 0);
    out.center = Vector3(pose.position.x + shifted.x, pose.position.y + shifted.y, 0);
    return out;
}

}  // namespace engine
