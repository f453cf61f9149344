#pragma once
// HeliPadFlight: the touch-pad helicopter's flight model, one physics-step routine shared by its two
// variants, which differ only in where the four pad values come from (PadValues). Each step, in
// order: the right pad's y changes the lift `speed` (kept in [0, 15]); torques from the pads, or,
// with `applyLimitAngles`, fixed torques back against a tilt outside its limit; the lift along the
// body's up axis; the rotor turned by helixSpeed x speed degrees per second.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

class HeliPadFlight : public engine::Component {
public:
    float speed = 5;
    float rotSpeed = 1;
    float verticalSpeed = 0.1f;
    float helixSpeed = 10;
    engine::Ref<engine::Transform> helix;
    float angle = 0;
    bool applyLimitAngles = true;
    float limAngleX = 0;
    float limitAngleZ = 0;
    engine::Ref<engine::Rigidbody> rb;  // the own body, found before the first frame

protected:
    struct Pads {
        float leftX, leftY, rightX, rightY;
    };
    virtual Pads PadValues() const = 0;

    void Start() override;
    void FixedUpdate() override;

private:
    void Lift(float rightY);
    void Steer(const Pads& pads);
    void SpinRotor();
};
