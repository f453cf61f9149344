#pragma once
// Collision: what OnCollisionEnter tells a component about the contact that began, seen from its
// own side: the other collider, its object and body, and where they touch.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

#include <vector>

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0};
    Vector3 normal{0};  // pointing from the other collider towards this side
};

class Collision {
public:
    Ref<GameObject> gameObject;  // the other collider's object
    Ref<Collider> collider;      // the other collider
    Ref<Rigidbody> rigidbody;    // the other collider's attached body, or empty
    Vector3 relativeVelocity{0};  // the other side's velocity relative to this side's, at contact
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Throws std::out_of_range for an index outside [0, contactCount).
    const ContactPoint& GetContact(int index) const;
    Transform& transform() const { return gameObject->transform(); }
};

}  // namespace engine
