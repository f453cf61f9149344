/*
 * Moves a simulated 2D body by gravity and velocity, updating the velocity first so that the new
 * value carries the position. NoteStepEnd leaves the values by which the next Integrate recognises
 * a move made by code.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().bodies2D().Add(*this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Get().bodies2D().Remove(*this); }
Rigidbody2D::~Rigidbody2D() { PhysicsWorld::Get().bodies2D().Remove(*this); }

void Rigidbody2D::Integrate(float dt) {
    Transform& t = transform();
    const Vector3 position = t.position();
    // Only x and y are compared, so a change of z alone keeps the velocity.
    if (stepped_ && Vector2(position) != lastPosition_ && velocity == lastVelocity_) velocity = Vector2(0);
    if (isKinematic) return;
    velocity += Physics2D::gravity * gravityScale * dt;
    if (velocity != Vector2(0)) t.SetPosition(position + Vector3(velocity * dt, 0));
}

void Rigidbody2D::NoteStepEnd() {
    stepped_ = true;
    lastPosition_ = Vector2(transform().position());
    lastVelocity_ = velocity;
}

}  // namespace engine
