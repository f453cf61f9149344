#pragma once
// PunchDriver: shakes a Transform's local position around where it stood when the tween started.
//
// The punch curve, over one cycle's (eased) progress t in 0..1: `vibrato` oscillations (at least
// one), each a swing out along `punch` and a swing back past the start, every half-swing a sine arch.
// The arches shrink linearly: half-swing i of 2n peaks at (1 - i / 2n) of the punch, so the first
// reaches the full punch and the motion dies out at the end. Swings backwards are scaled by
// `elasticity` (0..1: 0 never passes the start, 1 swings back as far as the decay allows). The
// offset is exactly zero at t = 0 and t = 1, so a punch ends exactly at its start position and never
// leaves the punch's amplitude. With `snapping` each coordinate is rounded to whole units.
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenDriver.h"

namespace engine {

// The offset from the start position at progress t.
Vector3 PunchOffset(const Vector3& punch, float t, int vibrato, float elasticity);

class PunchDriver final : public TweenDriver {
public:
    PunchDriver(Transform& transform, const Vector3& punch, int vibrato, float elasticity, bool snapping);
    void Capture() override;
    void Apply(int increments, float eased) override;

private:
    Ref<Transform> transform_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    bool snapping_;
    Vector3 start_{0};
};

}  // namespace engine
