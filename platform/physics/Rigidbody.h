#pragma once
// Rigidbody: a 3D body moved by the physics world once per physics step.
//
// Each step (see PhysicsWorld.h for its place in the frame) a simulated body (not kinematic) gains
// gravity and the forces added since the last step, loses speed to drag, has its frozen axes held,
// and moves by its velocity; its colliders are then pushed out of solid colliders they sink into.
// A kinematic body is moved only by code (MovePosition, MoveRotation, its transform).
//
// The body's pose is its transform's, read at every step, so code may move the object at any time.
// When code moved it since the last step and left its velocity alone, the body starts from rest at
// the new place instead of carrying on with the speed it had (an object placed or dragged by code
// does not keep falling between placements).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class ForceMode {
    Force,           // continuous, scaled by mass: velocity += force / mass x step
    Acceleration,    // continuous, mass ignored: velocity += force x step
    Impulse,         // at once, scaled by mass: velocity += force / mass
    VelocityChange,  // at once, mass ignored: velocity += force
};

// Bit flags; a body's `constraints` lists the ones that hold it (position along and rotation about
// world axes).
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

class Rigidbody final : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    std::vector<RigidbodyConstraints> constraints;  // empty, or None: free
    Vector3 velocity{0};         // world units per second
    Vector3 angularVelocity{0};  // radians per second about the world axes
    float maxAngularVelocity = 7;

    // Forces and torques act at the next step; the relative forms are in the body's own axes.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Puts the body at this pose at the next step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    // The world pose (the transform's); setting it moves the object at once.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    bool IsFrozen(RigidbodyConstraints what) const;  // every flag of `what` is held
    ~Rigidbody() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Pending {
        Vector3 force{0}, acceleration{0}, impulse{0}, velocityChange{0};
        void Add(const Vector3& v, ForceMode mode);
    };
    void Integrate(float dt);
    void NoteStepEnd() {
        stepped_ = true;
        lastPosition_ = transform().position();
        lastVelocity_ = velocity;
    }
    uint32_t ConstraintMask() const;
    Vector3 InverseInertia(const Vector3& worldTorque) const;
    Vector3 InertiaPerMass() const;

    // What every step reads, beside the public fields, in one cache line after them; the added
    // forces, read only when there are some, after.
    bool pending_ = false;      // a force or torque was added since the last step
    bool stepped_ = false;      // a step has run (it left lastPosition_ and lastVelocity_)
    bool movesTo_ = false;      // MovePosition was called since the last step: to movePosition_
    bool turnsTo_ = false;      // MoveRotation was: to moveRotation_
    Vector3 movePosition_{0};
    Quaternion moveRotation_ = identity;
    // What the last step left, to tell moves made by code since.
    Vector3 lastPosition_{0}, lastVelocity_{0};
    Pending linear_, angular_;
    mutable Vector3 inertiaPerMass_{0};  // diagonal in the body's own axes; found at the first step
    // Its place among the pushes of the contacts of a step (PhysicsWorld), and that step's number + 1.
    uint32_t pushSlot_ = 0;
    int64_t pushStep_ = 0;
};

}  // namespace engine
