/*
 * Turns four pad values into forces on one rigid body, once per physics step. PadValues is read
 * once per step, so lift and torque work from the same sample. The lift value carries over between
 * steps and also drives the rotor, which therefore stands still at zero lift.
 */
#include "game/vehicles/HeliPadFlight.h"

#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kMaxLift = 15;

// A local Euler angle from (180, 360) to (-180, 0).
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Zero counts as positive, so the result is never 0.
float SignOf(float v) { return v >= 0 ? 1.f : -1.f; }

}  // namespace

void HeliPadFlight::Start() { rb = GetComponent<Rigidbody>(); }

void HeliPadFlight::FixedUpdate() {
    const Pads pads = PadValues();
    Lift(pads.rightY);
    Steer(pads);
    rb->AddForce(transform().up() * speed);
    SpinRotor();
}

void HeliPadFlight::Lift(float rightY) {
    // Added per step without the step time. With the default 0.1, a fully raised pad takes 100
    // steps from 5 to 15; a centred pad holds the lift reached.
    speed += rightY * verticalSpeed;
    if (speed <= 0) speed = 0;
    else if (speed > kMaxLift) speed = kMaxLift;
}

// Outside its limit a tilt's pad input is ignored and a torque of fixed size pushes by the tilt's
// sign. The turn has opposite signs in the two modes.
void HeliPadFlight::Steer(const Pads& pads) {
    const Vector3 right = transform().right(), forward = transform().forward(), up = transform().up();
    if (!applyLimitAngles) {
        rb->AddTorque(-right * pads.leftX * rotSpeed - forward * pads.leftY * rotSpeed + up * pads.rightX * rotSpeed * 1.5f);
        return;
    }
    const Vector3 euler = transform().localEulerAngles();
    const float x = Signed(euler.x), z = Signed(euler.z);
    // With a limit of 20, x = 350 reads as -10 and the pad steers; x = 30 gives the factor 1, a
    // torque about -right that turns the tilt back. A limit of 0 never lets the pad through.
    rb->AddTorque(-right * (std::abs(x) < limAngleX ? pads.leftX : SignOf(x)) * rotSpeed);
    rb->AddTorque(-forward * (std::abs(z) < limitAngleZ ? pads.leftY : SignOf(z)) * rotSpeed);
    rb->AddTorque(up * pads.rightX * rotSpeed * -1.5f);
}

void HeliPadFlight::SpinRotor() {
    // At lift 5 and helixSpeed 10 this is 50 degrees per second.
    angle += helixSpeed * speed * Time::fixedDeltaTime;
    helix->SetLocalEulerAngles(Vector3(-90, angle, 0));
}

void RegisterHeliPadFlight() {
    TypeRegistry::Get()
        .RegisterComponent<HeliPadFlight>("HeliPadFlight")
        .Field("speed", &HeliPadFlight::speed)
        .Field("rotSpeed", &HeliPadFlight::rotSpeed)
        .Field("verticalSpeed", &HeliPadFlight::verticalSpeed)
        .Field("helixSpeed", &HeliPadFlight::helixSpeed)
        .Field("helix", &HeliPadFlight::helix)
        .Field("angle", &HeliPadFlight::angle)
        .Field("applyLimitAngles", &HeliPadFlight::applyLimitAngles)
        .Field("limAngleX", &HeliPadFlight::limAngleX)
        .Field("limitAngleZ", &HeliPadFlight::limitAngleZ)
        .Field("rb", &HeliPadFlight::rb);
}
