/*
 * Registers Touchpad and its public fields by name with the TypeRegistry, once per process thanks
 * to the static flag.
 */
#include "platform/joystick/JoystickTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/joystick/Touchpad.h"

namespace engine {

void RegisterJoystickTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // The run-time fields fingerId, horizontalValue and verticalValue are registered next to the
    // settings, so renaming a member leaves its registered name unchanged.
    TypeRegistry::Get()
        .RegisterComponent<Touchpad>("Touchpad")
        .Field("horizontalAxisName", &Touchpad::horizontalAxisName)
        .Field("verticalAxisName", &Touchpad::verticalAxisName)
        .Field("Xsensitivity", &Touchpad::Xsensitivity)
        .Field("Ysensitivity", &Touchpad::Ysensitivity)
        .Field("fingerId", &Touchpad::fingerId)
        .Field("horizontalValue", &Touchpad::horizontalValue)
        .Field("verticalValue", &Touchpad::verticalValue);
}

}  // namespace engine
