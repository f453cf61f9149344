#pragma once
// InputFeed: how the runner (or a test) plays the player's hands. Every event is queued and seen
// from the next frame on (InputSystem.h gives the rules). Positions are screen pixels from the
// bottom-left corner.
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <string_view>

namespace engine {

class InputFeed {
public:
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Lasts until set again or cleared; a set value hides what keys or the mouse would give.
    static void SetAxis(std::string_view name, float value);
    static void ClearAxis(std::string_view name);
    static void Touch(TouchPhase phase, int finger, float x, float y);
    static void MousePosition(float x, float y);
    static void MouseDown(int button);
    static void MouseUp(int button);
    // "Mouse ScrollWheel" reads v (the sum of the wheel events) for the next frame only.
    static void Wheel(float v);
};

}  // namespace engine
