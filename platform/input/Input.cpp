/*
 * Forwards the game's input queries and settings to the one InputSystem and keeps no state of its
 * own. Key names and mouse button numbers are checked here first, because the system's button
 * getters index fixed arrays without a range test. Key codes pass straight through, since Held,
 * Pressed and Released test the range themselves and read false outside it.
 */
#include "platform/input/Input.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

InputSystem& State() { return InputSystem::Get(); }

// Turns ParseKey's empty result into an exception, so a misspelt name fails at its first use
// instead of reading like a key that is not down.
KeyCode Key(std::string_view name) {
    if (auto key = ParseKey(name)) return *key;
    throw std::invalid_argument("Input: no key is named \"" + std::string(name) + "\"");
}

// Has to wrap a button number before it reaches MouseHeld, MousePressed or MouseReleased: with 7
// buttons, -1 or 7 would index outside their arrays.
int Button(int button) {
    if (button < 0 || button >= InputSystem::kMouseButtons)
        throw std::invalid_argument("Input: mouse button " + std::to_string(button) + " is not 0..6");
    return button;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches();
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Input.GetTouch(" + std::to_string(index) + "): there are " +
                                std::to_string(touches.size()) + " touches");
    return touches[index];
}

// Hands out the live list, not a copy. BeginFrame erases from it and appends to it, so references
// and iterators into it must not be kept across frames.
const std::vector<Touch>& Input::touches() { return State().touches(); }
bool Input::touchSupported() { return State().touchSupported; }
void Input::SetTouchSupported(bool on) { State().touchSupported = on; }
bool Input::simulateMouseWithTouches() { return State().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool on) { State().simulateMouseWithTouches = on; }

Vector3 Input::mousePosition() { return Vector3(State().mousePosition(), 0); }
Vector2 Input::mouseScrollDelta() { return Vector2(0, State().wheel()); }
bool Input::GetMouseButton(int button) { return State().MouseHeld(Button(button)); }
bool Input::GetMouseButtonDown(int button) { return State().MousePressed(Button(button)); }
bool Input::GetMouseButtonUp(int button) { return State().MouseReleased(Button(button)); }

bool Input::GetKey(KeyCode key) { return State().Held(key); }
bool Input::GetKeyDown(KeyCode key) { return State().Pressed(key); }
bool Input::GetKeyUp(KeyCode key) { return State().Released(key); }
bool Input::GetKey(std::string_view name) { return State().Held(Key(name)); }
bool Input::GetKeyDown(std::string_view name) { return State().Pressed(Key(name)); }
bool Input::GetKeyUp(std::string_view name) { return State().Released(Key(name)); }

// An unknown axis name reads 0, unlike an unknown key name, which throws.
float Input::GetAxis(std::string_view name) { return State().Axis(name); }
float Input::GetAxisRaw(std::string_view name) { return State().Axis(name); }

Gyroscope& Input::gyro() { return State().gyro; }

}  // namespace engine
