#pragma once
// NavMeshAgent: walks its object towards a destination.
//
// Every frame, after Update and the timed routines and before LateUpdate, an enabled agent on an
// active object that has a destination and is not stopped moves its object in a straight line
// towards the destination by speed x Time::deltaTime, without passing the point stoppingDistance
// short of it, and turns it to face the way it walks (about the vertical axis). It stops there:
// velocity reads the last frame's movement per second, zero once arrived or stopped.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;
    float stoppingDistance = 0;
    bool isStopped = false;      // keeps the destination but does not move
    bool updateRotation = true;  // face the walking direction
    Vector3 velocity{0};

    bool SetDestination(const Vector3& target);  // always true: every point is reachable
    Vector3 destination() const { return destination_; }
    bool hasPath() const { return hasDestination_; }
    // Straight-line distance to the destination; 0 without one.
    float remainingDistance() const;
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }
    void ResetPath() { hasDestination_ = false; }

    ~NavMeshAgent() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend void RegisterPhysicsTypes();
    void Walk(float dt);

    Vector3 destination_{0};
    bool hasDestination_ = false;
};

}  // namespace engine
