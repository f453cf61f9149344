/*
 * Gathers forces, torques and pose requests between physics steps and turns them into motion in
 * Integrate. AddForce, AddTorque and the Move calls only store values and raise flags; Integrate
 * folds them into the velocities, clears them and writes the resulting pose to the transform.
 * NoteStepEnd then records the position and velocity the step left, which the next Integrate
 * compares with the current ones to notice a move made by code.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {
// Floor for the mass in divisions, so a zero mass still gives a finite change of velocity.
constexpr float kMinMass = 1e-7f;
}

void Rigidbody::Pending::Add(const Vector3& v, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: force += v; break;
        case ForceMode::Acceleration: acceleration += v; break;
        case ForceMode::Impulse: impulse += v; break;
        case ForceMode::VelocityChange: velocityChange += v; break;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    linear_.Add(force, mode);
    pending_ = true;
}
// The force is turned to world axes with the rotation at the time of the call; turning the body
// before the step does not redirect it.
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    angular_.Add(torque, mode);
    pending_ = true;
}
void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }
void Rigidbody::MovePosition(const Vector3& position) {
    movePosition_ = position;
    movesTo_ = true;
}
void Rigidbody::MoveRotation(const Quaternion& rotation) {
    moveRotation_ = glm::normalize(rotation);
    turnsTo_ = true;
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(const Vector3& position) { transform().SetPosition(position); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(const Quaternion& rotation) { transform().SetRotation(rotation); }

uint32_t Rigidbody::ConstraintMask() const {
    uint32_t mask = 0;
    for (RigidbodyConstraints c : constraints) mask |= static_cast<uint32_t>(c);
    return mask;
}

bool Rigidbody::IsFrozen(RigidbodyConstraints what) const {
    const uint32_t bits = static_cast<uint32_t>(what);
    // A combined flag needs all its bits: with only FreezePositionX (2) held, FreezePosition (14)
    // gives 2 & 14 = 2, so false. None has no bits and gives true.
    return (ConstraintMask() & bits) == bits;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().bodies3D().Add(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().bodies3D().Remove(*this); }
Rigidbody::~Rigidbody() { PhysicsWorld::Get().bodies3D().Remove(*this); }

// Per unit of mass, the inertia of a solid box the size of the body's colliders (a unit cube
// without colliders), about the body's own axes.
Vector3 Rigidbody::InertiaPerMass() const {
    // Zero means not worked out yet; once x is positive the result is kept and the colliders are
    // not scanned again.
    if (inertiaPerMass_.x > 0) return inertiaPerMass_;
    Vector3 size(1);
    bool any = false;
    Bounds all;
    for (const Ref<Collider>& c : gameObject().GetComponentsInChildren<Collider>()) {
        if (c->isTrigger) continue;
        const Bounds b = c->bounds();
        if (any) {
            all.Encapsulate(b);
        } else {
            all = b;
            any = true;
        }
    }
    // The floor keeps a flat collider from giving a zero inertia, which InverseInertia divides by.
    // A cube of side 1 gives (1 + 1) / 12, about 0.167, per axis.
    if (any) size = glm::max(all.size(), Vector3(0.01f));
    const Vector3 sq = size * size;
    inertiaPerMass_ = Vector3(sq.y + sq.z, sq.x + sq.z, sq.x + sq.y) / 12.f;
    return inertiaPerMass_;
}

Vector3 Rigidbody::InverseInertia(const Vector3& worldTorque) const {
    const Quaternion r = rotation();
    // The inertia is diagonal only in the body's own axes, so the torque is turned into them,
    // divided by component and turned back.
    const Vector3 local = glm::inverse(r) * worldTorque;
    return r * (local / (InertiaPerMass() * std::max(mass, kMinMass)));
}

void Rigidbody::Integrate(float dt) {
    Transform& t = transform();
    Vector3 position = t.position();
    // Tested before MovePosition's target replaces `position`, so a requested move keeps the
    // velocity while a direct change of the transform drops it.
    if (stepped_ && position != lastPosition_ && velocity == lastVelocity_) velocity = Vector3(0);
    const bool moved = movesTo_ || turnsTo_;
    if (movesTo_) position = movePosition_;
    std::optional<Quaternion> rotation;  // set when the body turns
    if (turnsTo_) rotation = moveRotation_;
    movesTo_ = turnsTo_ = false;

    // Without torque or spin there is nothing to turn (and the inertia need not be worked out).
    const bool spins = angularVelocity != Vector3(0) ||
                       (pending_ && (angular_.force != Vector3(0) || angular_.acceleration != Vector3(0) ||
                                     angular_.impulse != Vector3(0) || angular_.velocityChange != Vector3(0)));
    if (!isKinematic) {
        // Each term only where it can change the velocity: most bodies have no forces added, many
        // no gravity, no drag and no constraints.
        if (pending_) {
            const float m = std::max(mass, kMinMass);
            const Vector3 g = useGravity ? Physics::gravity : Vector3(0);
            velocity += (g + linear_.force / m + linear_.acceleration) * dt + linear_.impulse / m + linear_.velocityChange;
        } else if (useGravity) {
            velocity += Physics::gravity * dt;
        }
        // The factor stops at zero so that strong drag halts the body instead of reversing it:
        // with dt 0.02, drag 2 keeps 0.96 of the velocity and drag 100 none.
        if (drag != 0) velocity *= std::max(0.f, 1 - drag * dt);
        if (spins) {
            auto turn = [&](const Vector3& torque) { return torque == Vector3(0) ? Vector3(0) : InverseInertia(torque); };
            angularVelocity += (turn(angular_.force) + angular_.acceleration) * dt + turn(angular_.impulse) +
                               angular_.velocityChange;
            angularVelocity *= std::max(0.f, 1 - angularDrag * dt);
        }
        if (const uint32_t frozen = ConstraintMask())
            for (int i = 0; i < 3; ++i) {
                // Shifting the X flag by i gives 2, 4, 8 for position and 16, 32, 64 for rotation.
                // This follows the forces so that none of them moves a frozen axis.
                if (frozen & (static_cast<uint32_t>(RigidbodyConstraints::FreezePositionX) << i)) velocity[i] = 0;
                if (frozen & (static_cast<uint32_t>(RigidbodyConstraints::FreezeRotationX) << i)) angularVelocity[i] = 0;
            }
        if (spins) angularVelocity = ClampMagnitude(angularVelocity, maxAngularVelocity);
    }
    if (pending_) {
        // Cleared for kinematic bodies too, so forces they ignored do not act once they are
        // simulated.
        linear_ = angular_ = Pending{};
        pending_ = false;
    }

    const bool moving = !isKinematic && (velocity != Vector3(0) || angularVelocity != Vector3(0));
    if (moving) {
        position += velocity * dt;
        // The angle is spin speed x dt. The spin is about world axes, so its rotation multiplies
        // from the left, after any MoveRotation target.
        const float turn = angularVelocity != Vector3(0) ? Magnitude(angularVelocity) * dt : 0.f;
        if (turn > 0)
            rotation = glm::normalize(glm::angleAxis(turn, Normalized(angularVelocity)) * rotation.value_or(t.rotation()));
    }
    if (!moving && !moved) return;
    if (rotation) {
        t.SetPositionAndRotation(position, *rotation);
    } else {
        t.SetPosition(position);
    }
}

}  // namespace engine
