/*
 * Walks enabled agents straight to their destination with no path search: OnEnable puts the agent
 * on PhysicsWorld's list, and PhysicsWorld calls Walk once per frame while it stays there.
 */
#include "platform/physics/NavMeshAgent.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

bool NavMeshAgent::SetDestination(const Vector3& target) {
    destination_ = target;
    hasDestination_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    return hasDestination_ ? Distance(transform().position(), destination_) : 0.f;
}

void NavMeshAgent::OnEnable() { PhysicsWorld::Get().AddAgent(*this); }
void NavMeshAgent::OnDisable() {
    velocity = Vector3(0);
    PhysicsWorld::Get().RemoveAgent(*this);
}
// The world keeps raw pointers, so the agent must leave the list before it dies; removing one
// already gone does nothing.
NavMeshAgent::~NavMeshAgent() { PhysicsWorld::Get().RemoveAgent(*this); }

void NavMeshAgent::Walk(float dt) {
    velocity = Vector3(0);
    if (!hasDestination_ || isStopped || dt <= 0 || speed <= 0) return;
    Transform& t = transform();
    const Vector3 from = t.position();
    const Vector3 toGo = destination_ - from;
    const float distance = Magnitude(toGo);
    if (distance <= stoppingDistance) return;
    const Vector3 direction = toGo / distance;
    // Capped to avoid overshooting: at speed 3.5, dt 0.1 and 0.2 left to go, the step is 0.2, not
    // 0.35.
    const float step = std::min(speed * dt, distance - stoppingDistance);
    t.SetPosition(from + direction * step);
    velocity = direction * (step / dt);
    const Vector3 flat(direction.x, 0, direction.z);
    if (updateRotation && SqrMagnitude(flat) > 1e-8f) t.SetRotation(LookRotation(flat));
}

}  // namespace engine
