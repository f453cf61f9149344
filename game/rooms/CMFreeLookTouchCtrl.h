#pragma once
// CMFreeLookTouchCtrl: installs, before its first frame, the virtual cameras' axis reader that lets
// finger drags stand in for "Mouse X" and "Mouse Y": with a touch down, the first touch's movement
// of the frame over TouchSensitivity; with none, the platform's axes. Any other axis name is an
// error line naming the component, and reads 0. The reader lasts as long as the component.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <string_view>

class CMFreeLookTouchCtrl : public engine::Component {
public:
    engine::Vector2 TouchSensitivity{10, 10};  // pixels per axis unit

protected:
    void Start() override;

private:
    float GetInputAxis(std::string_view axisName) const;
};
