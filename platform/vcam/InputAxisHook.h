#pragma once
// The virtual-camera library's global input-axis hook: the one function through which its cameras
// read their input axes by name. By default it answers Input::GetAxis. Game code may install its
// own reader in place of the default (for example to turn cameras with finger drags); the last one
// installed wins, and installing an empty reader brings the default back.
//
// A reader installed with an owner lasts as long as the owner: once the owner is destroyed the
// hook answers through the default again, so a reader never runs on a destroyed component. The
// hook goes back to the default when an application run starts.
#include "platform/core/Object.h"

#include <functional>
#include <string_view>

namespace engine {

using InputAxisReader = std::function<float(std::string_view axisName)>;

class InputAxisHook {
public:
    // The axis value as the virtual cameras read it: through the installed reader, or the default.
    static float GetInputAxis(std::string_view axisName);
    // Installs `reader` (empty: the default again). With an owner, it is dropped when the owner is
    // destroyed.
    static void Install(InputAxisReader reader, const Object* owner = nullptr);
    static void Reset() { Install(nullptr); }
    // Whether a reader other than the default answers now.
    static bool Installed();
    // The default reader: the platform's named axis.
    static float DefaultInputAxis(std::string_view axisName);
};

}  // namespace engine
