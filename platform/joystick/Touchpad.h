#pragma once
// Touchpad: an on-screen touch area of the joystick package; the area is its object's RectTransform
// (the whole screen without one). A finger that begins inside the area holds the pad until it ends
// or is cancelled, wherever it moves meanwhile; while held, the pad's values are the finger's
// movement of this frame in pixels times the sensitivity (x right, y up), 0 in a frame it stands
// still. Released, the values are 0.
//
// The axes other components read (HorizontalAxis, VerticalAxis) are those values while a finger
// holds the pad, and otherwise the platform's named axes horizontalAxisName and verticalAxisName,
// so a script's `axis NAME V` drives a pad with that axis name too. The pad updates in Update, so
// LateUpdate readers see this frame's movement.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <string>

namespace engine {

class Touchpad final : public Component {
public:
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    float Xsensitivity = 1;
    float Ysensitivity = 1;

    // Run-time state.
    int fingerId = -1;  // the finger holding the pad, or -1
    float horizontalValue = 0;
    float verticalValue = 0;

    float HorizontalAxis() const;
    float VerticalAxis() const;
    bool held() const { return fingerId >= 0; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool Covers(const Vector2& screenPoint) const;
    void Release();
};

}  // namespace engine
