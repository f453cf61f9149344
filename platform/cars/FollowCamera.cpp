/*
 * Places a camera behind its target and lets a jolt displace it for a single placement.
 */
#include "platform/cars/FollowCamera.h"

namespace engine {

Vector3 FollowCamera::lookPoint() const {
    return target ? target->position() + targetOffset : transform().position();
}

void FollowCamera::Follow() {
    const Vector3 jolt = jolt_;
    // Cleared before the target check, so jolts do not pile up while there is no target.
    jolt_ = Vector3(0);
    if (!target) return;
    Transform& t = transform();
    t.SetPosition(lookPoint() - t.forward() * distance + jolt);
}

void FollowCamera::Jolt(const Vector3& by) {
    transform().SetPosition(transform().position() + by);
    // A disabled camera gets no next placement, so it moves but stores nothing.
    if (isActiveAndEnabled()) jolt_ += by;
}

}  // namespace engine
