/*
 * Turns input axes into forces and torques on the object's rigid body. ReadAxes runs in each
 * physics step, with or without a body; Fly needs a non-kinematic one, and without it airspeed and
 * lift keep their last values.
 */
#include "platform/aeroplane/PlaneUserControl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace engine {

using namespace flight;

namespace {
// √(6000 / 1.6) ≈ 61.2; change it together with either constant.
constexpr float kTopSpeed = 61.2f;  // √(kMaxThrust / kDrag)
}

float PlaneUserControl::airspeedFraction() const { return Clamp01(airspeed / kTopSpeed); }

void PlaneUserControl::FixedUpdate() {
    ReadAxes();
    Rigidbody* body = gameObject().GetComponent<Rigidbody>().get();
    if (body && !body->isKinematic) Fly(*body);
}

void PlaneUserControl::ReadAxes() {
    roll = Clamp(Input::GetAxis(rollAxis), -1.f, 1.f);
    pitch = Clamp(Input::GetAxis(pitchAxis), -1.f, 1.f);
    yaw = Clamp(Input::GetAxis(yawAxis), -1.f, 1.f);
    // At 0.5 per second, going from idle to full takes two seconds.
    throttle = MoveTowards(throttle, Clamp01(Input::GetAxis(throttleAxis)), kThrottleRate * Time::fixedDeltaTime);
}

void PlaneUserControl::Fly(Rigidbody& body) {
    const Transform& t = transform();
    const Vector3 f = t.forward(), u = t.up(), r = t.right();
    const Vector3 v = body.velocity;
    airspeed = glm::dot(v, f);
    const float w = glm::dot(v, u);
    // Sinking at 3 with airspeed 30 gives atan2(3, 30) ≈ 0.1, so cl ≈ 0.3.
    const float alpha = std::atan2(-w, airspeed);
    const float cl = Clamp(kLiftAtZero + kLiftPerRadian * alpha, 0.f, kMaxLift);
    // Without this floor, squaring would give lift when moving backwards.
    const float s = std::max(airspeed, 0.f);
    lift = kLiftFactor * cl * s * s;

    body.AddForce(f * (kMaxThrust * throttle));
    body.AddForce(u * lift);
    body.AddForce(-v * (kDrag * glm::length(v)));
    body.AddForce(-r * (kSideslip * body.mass * glm::dot(v, r)));

    const float q = Clamp01(airspeed / kControlSpeed);
    body.AddRelativeTorque(Vector3(-kPitchRate * pitch * q, kYawRate * yaw * q, -kRollRate * roll * q),
                           ForceMode::Acceleration);
}

}  // namespace engine
