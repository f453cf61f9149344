#pragma once
// RaycastHit: where a ray cast met a collider.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0};
    Vector3 normal{0};  // the surface normal at the point, facing the ray
    float distance = 0;  // from the ray's origin
    Ref<Collider> collider;
    Ref<Transform> transform;  // the rigid body's transform when the collider has one, else the collider's
    Ref<Rigidbody> rigidbody;  // the collider's attached rigid body, or empty
};

}  // namespace engine
