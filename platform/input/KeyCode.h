#pragma once
// Keys of the keyboard and of game pads. The numbers are the ones the game's data stores for a key
// (game-pad button 13 is 343), so a scene may name a key either way in code and by member name in
// files ("downButton": "JoystickButton13").
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Delete = 127,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    JoystickButton0 = 330, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
    JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
    JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
    JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
};

inline constexpr int kKeyCodeLimit = 350;  // every KeyCode is below this

// A key by its member name ("LeftShift", "W", "JoystickButton13"), ignoring case, spaces and
// underscores ("left shift" works), or by a short alias: "up", "down", "left", "right", "enter",
// "esc", "shift", "ctrl", "alt" and the digits "0".."9". Empty for anything else.
std::optional<KeyCode> ParseKey(std::string_view name);
// The member name of a key ("LeftShift"); "None" for a number that is no key.
std::string_view KeyName(KeyCode key);
// Every key with its member name, in number order (the enumeration's registration).
const std::vector<std::pair<std::string, KeyCode>>& KeyCodeMembers();

}  // namespace engine
