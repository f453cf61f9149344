/*
 * Update turns axis input into the two axis values, and UpdatePose turns those into a position and
 * a view direction through OrbitPosition.
 */
#include "platform/vcam/FreeLookCamera.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/vcam/InputAxisHook.h"

#include <cmath>

namespace engine {

void FreeLookCamera::Update() {
    const float dt = Time::deltaTime;
    if (!xAxisName.empty()) {
        const float input = InputAxisHook::GetInputAxis(xAxisName) * (xInvert ? -1.f : 1.f);
        // DeltaAngle wraps the heading: 170 degrees plus a turn of 20 is stored as -170, not 190.
        xAxisValue = DeltaAngle(0, xAxisValue + input * xMaxSpeed * dt);
    }
    if (!yAxisName.empty()) {
        const float input = InputAxisHook::GetInputAxis(yAxisName) * (yInvert ? -1.f : 1.f);
        yAxisValue = Clamp01(yAxisValue + input * yMaxSpeed * dt);
    }
}

Vector3 FreeLookCamera::OrbitPosition() const {
    const Vector3 centre = follow ? follow->position() : transform().position();
    const float heading = xAxisValue * Deg2Rad;
    const float height = LerpUnclamped(bottomHeight, topHeight, Clamp01(yAxisValue));
    // At heading 90 the sine is 1 and the cosine 0, so with radius 4 the camera sits 4 units
    // towards -x. With the default heights, a y axis of 0.5 puts it 2.25 above the centre.
    return centre + Vector3(-std::sin(heading) * radius, height, -std::cos(heading) * radius);
}

void FreeLookCamera::UpdatePose() {
    if (!follow) {
        VirtualCamera::UpdatePose();
        return;
    }
    Transform& t = transform();
    t.SetPosition(OrbitPosition());
    const Vector3 focus = lookAt ? lookAt->position() : follow->position();
    // Within 0.0001 units of the focus there is no usable direction, so the rotation stays as it
    // was.
    if (SqrMagnitude(focus - t.position()) > 1e-8f) t.LookAt(focus);
}

}  // namespace engine
