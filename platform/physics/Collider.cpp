#include "platform/physics/Collider.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Collider::Collider() : ColliderBase(PhysicsWorld::Get().space3D()) {}

Ref<Rigidbody> Collider::attachedRigidbody() const { return Ref<Rigidbody>(PhysicsWorld::Get().bodies3D().Of(gameObject())); }

ColliderBase::Attachment Collider::attachment() const {
    Rigidbody* body = PhysicsWorld::Get().bodies3D().Of(gameObject());
    return {body, body && !body->isKinematic};
}

Shape Collider::BoxShape(const Vector3& size) const {
    const Pose pose = Pose::Of(transform());
    return Shape::Box(pose.Point(center), glm::mat3_cast(pose.rotation), pose.scale * size * 0.5f);
}

void Collider::ShapeMade() {
    const Pose pose = Pose::Of(transform());
    shapeOffset_ = pose.rotation * (pose.scale * static_cast<const Vector3&>(center));
}

// The same sums as making the shape: its centre is the position plus the offset (Pose::Point).
bool Collider::MoveShape(Shape& shape) const {
    const Vector3 at = own().position() + shapeOffset_;
    if (shape.kind == Shape::Kind::Box) {
        shape = Shape::Box(at, shape.axes, shape.halfExtents);
        return true;
    }
    if (shape.kind == Shape::Kind::Sphere) {
        shape = Shape::Sphere(at, shape.radius);
        return true;
    }
    return false;
}

bool Collider::Simulated(const Component& body) const { return !static_cast<const Rigidbody&>(body).isKinematic; }

}  // namespace engine
