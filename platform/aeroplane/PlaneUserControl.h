#pragma once
// PlaneUserControl: the aeroplane's four-axis user control and the small flight model it drives on
// the aeroplane's rigid body.
//
// Every physics step while enabled it reads four input axes (roll, pitch, yaw: −1..1; throttle: 0..1,
// a negative value reads as 0) and applies, on the body of its own object (in the body's axes: f
// forward, u up; s = v·f the forward airspeed, w = v·u the speed along the up axis, v the velocity):
//
//   throttle   moves towards the throttle axis at kThrottleRate per second
//   thrust     T = kMaxThrust · throttle, along f
//   lift       α = atan2(−w, s)  (angle of attack: the air meeting the wing from below is positive)
//              CL = clamp(kLiftAtZero + kLiftPerRadian · α, 0, kMaxLift)
//              L = kLiftFactor · CL · max(s, 0)², along u
//   drag       D = −kDrag · |v| · v
//   sideslip   −kSideslip · mass · (v·r) r  (r the body's right axis: the fuselage resists sliding)
//   controls   angular accelerations about the body axes, growing with airspeed up to kControlSpeed:
//              q = clamp(s / kControlSpeed, 0, 1);
//              pitch −kPitchRate · pitch · q about r (positive pitch raises the nose),
//              yaw    kYawRate · yaw · q about u, roll −kRollRate · roll · q about f
//
// Lift grows with the square of the forward speed, so the aeroplane rolls along the ground until
// L reaches its weight (with kLiftFactor · kLiftAtZero · s² = m g that is s ≈ 30 for a mass of
// 1000), then lifts off; climbing lowers the angle of attack and so the lift, which settles the climb
// at a steady rate (about 5 units per second at s = 45) instead of a runaway. Rotation is damped by
// the body's angularDrag. The other three components of the aeroplane read this state.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <string>

namespace engine {

class Rigidbody;

namespace flight {
inline constexpr float kMaxThrust = 6000;     // force at full throttle
inline constexpr float kThrottleRate = 0.5f;  // throttle change per second
inline constexpr float kLiftFactor = 55;      // lift per (unit of CL · (unit per second)²)
inline constexpr float kLiftAtZero = 0.2f;    // CL at zero angle of attack (the wing's camber)
inline constexpr float kLiftPerRadian = 1;    // CL gained per radian of angle of attack
inline constexpr float kMaxLift = 1.2f;       // CL at the stall
inline constexpr float kDrag = 1.6f;          // quadratic drag: top speed √(kMaxThrust / kDrag) ≈ 61
inline constexpr float kSideslip = 2;         // per second
inline constexpr float kControlSpeed = 30;    // airspeed of full control authority
inline constexpr float kPitchRate = 1.2f;     // radians per second² at full input
inline constexpr float kYawRate = 0.6f;
inline constexpr float kRollRate = 2;
}  // namespace flight

class PlaneUserControl final : public Component {
public:
    std::string rollAxis = "Horizontal";
    std::string pitchAxis = "Vertical";
    std::string yawAxis = "Yaw";
    std::string throttleAxis = "Throttle";

    // The state the other aeroplane components read, updated every physics step.
    float roll = 0, pitch = 0, yaw = 0;  // control inputs, −1..1
    float throttle = 0;                  // 0..1
    float airspeed = 0;                  // forward speed s
    float lift = 0;                      // L of the last step

    // The airspeed as a fraction of the top speed √(kMaxThrust / kDrag), 0..1.
    float airspeedFraction() const;

protected:
    void FixedUpdate() override;

private:
    void ReadAxes();
    void Fly(Rigidbody& body);
};

}  // namespace engine
