/*
 * Supplies the virtual cameras with look input through an installed callback that picks touch or
 * mouse at each call.
 */
#include "game/rooms/CMFreeLookTouchCtrl.h"

#include "platform/core/Debug.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/vcam/InputAxisHook.h"

#include <string>

using namespace engine;

void CMFreeLookTouchCtrl::Start() {
    // The callback captures this component, so it must not outlive it; the second argument ties
    // the hook to its owner.
    InputAxisHook::Install([this](std::string_view axisName) { return GetInputAxis(axisName); }, this);
}

// Dividing makes a larger sensitivity turn the camera less: a drag of 25 pixels over 10 reads 2.5.
// Neither part of TouchSensitivity may be 0.
float CMFreeLookTouchCtrl::GetInputAxis(std::string_view axisName) const {
    const bool touched = Input::touchCount() > 0;
    if (axisName == "Mouse X")
        return touched ? Input::GetTouch(0).deltaPosition.x / TouchSensitivity.x : Input::GetAxis("Mouse X");
    if (axisName == "Mouse Y")
        return touched ? Input::GetTouch(0).deltaPosition.y / TouchSensitivity.y : Input::GetAxis("Mouse Y");
    Debug::LogError("CMFreeLookTouchCtrl on '" + gameObject().Path() + "': Input <" + std::string(axisName) +
                    "> not recognyzed.");
    return 0;
}

void RegisterCMFreeLookTouchCtrl() {
    TypeRegistry::Get()
        .RegisterComponent<CMFreeLookTouchCtrl>("CMFreeLookTouchCtrl")
        .Field("TouchSensitivity", &CMFreeLookTouchCtrl::TouchSensitivity);
}
