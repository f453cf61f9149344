#pragma once
// Input: what the game reads of the player's fingers, mouse, keys and named axes in this frame.
// The state changes only between frames (InputSystem.h gives the rules); InputFeed puts events in.
// Misuse (a touch index out of range, an unknown key name, a mouse button outside 0..6) throws, so
// the engine's containment logs it and stops the calling operation.
#include "platform/core/Math.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <string_view>
#include <vector>

namespace engine {

class Input {
public:
    // Touches, in the order they began.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // Whether the device has a touch screen: the app layer sets it from the device.
    static bool touchSupported();
    static void SetTouchSupported(bool on);
    // Touches also reported as the mouse: the first touch is the mouse position and button 0 is
    // held while a touch is down. On by default; the game may switch it.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool on);

    // Mouse, in screen pixels from the bottom-left corner (z is 0). Button 0 is the primary one.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();  // (0, wheel of this frame)
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Keys, by code or by name ("W", "LeftShift", "left shift": see ParseKey).
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // Named axes; there is no smoothing, so both read the same value.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static Gyroscope& gyro();
};

}  // namespace engine
