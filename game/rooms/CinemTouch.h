#pragma once
// CinemTouch: after every frame the on-screen touchpad turns the free-look camera: its horizontal
// axis value is set to the pad's horizontal axis x frame time x speed.
#include "platform/core/Component.h"
#include "platform/joystick/Touchpad.h"
#include "platform/vcam/FreeLookCamera.h"

class CinemTouch : public engine::Component {
public:
    engine::Ref<engine::Touchpad> touchpad;
    engine::Ref<engine::FreeLookCamera> freeLook;
    float speed = 0;

protected:
    void LateUpdate() override;
};
