/*
 * Computes a decaying back-and-forth offset and writes it on top of the position that Capture
 * stored. Each Apply starts again from that stored position, so offsets never build up from frame
 * to frame.
 */
#include "platform/tween/PunchDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Vector3 PunchOffset(const Vector3& punch, float t, int vibrato, float elasticity) {
    if (!(t > 0) || t >= 1) return Vector3(0);
    // With vibrato 2 and t = 0.3, x is 1.2 of 4 half-swings: half is 1, peak 0.75 and the sine
    // about 0.59, so swing is about 0.44 before elasticity turns it backwards.
    const int halves = 2 * std::max(1, vibrato);
    const float x = t * static_cast<float>(halves);
    const int half = std::min(static_cast<int>(x), halves - 1);
    const float peak = 1 - static_cast<float>(half) / static_cast<float>(halves);
    float swing = peak * std::sin((x - static_cast<float>(half)) * std::numbers::pi_v<float>);
    if (half % 2 == 1) swing *= -Clamp01(elasticity);
    return punch * swing;
}

PunchDriver::PunchDriver(Transform& transform, const Vector3& punch, int vibrato, float elasticity, bool snapping)
    : transform_(transform), punch_(punch), vibrato_(vibrato), elasticity_(elasticity), snapping_(snapping) {}

void PunchDriver::Capture() {
    if (transform_) start_ = transform_->localPosition();
}

// Incremental loops add nothing: a punch ends where it started.
void PunchDriver::Apply(int, float eased) {
    Transform* t = transform_.get();
    if (!t) return;
    Vector3 p = start_ + PunchOffset(punch_, eased, vibrato_, elasticity_);
    if (snapping_) p = glm::round(p);
    t->SetLocalPosition(p);
}

}  // namespace engine
