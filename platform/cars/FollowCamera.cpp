#include "platform/cars/FollowCamera.h"

namespace engine {

Vector3 FollowCamera::lookPoint() const {
    return target ? target->position() + targetOffset : transform().position();
}

void FollowCamera::Follow() {
    if (!target) return;
    Transform& t = transform();
    t.SetPosition(lookPoint() - t.forward() * distance);
}

}  // namespace engine
