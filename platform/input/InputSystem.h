#pragma once
// InputSystem: the input state of the current frame, and the events queued for the next one.
//
// The runner queues events through InputFeed at any time; BeginFrame applies them all, in order,
// so "pressed this frame" holds for exactly the one frame after the event. The rules:
// - Keys and mouse buttons: a press sets held and pressed-this-frame, a release clears held and sets
//   released-this-frame. A press and release queued for one frame read as pressed and released in
//   that frame, not held. Pressing a held key or releasing a free one changes nothing.
// - Touches: each touch reads Began for exactly one frame and Ended (or Canceled) for exactly one
//   frame, after which it leaves the list and later touches move down. In a frame without an event
//   a touch reads Stationary with zero movement. Several moves in one frame add up. An event of a
//   finger that arrives after its Began or its end in the same frame waits for the next frame. A
//   move of an unknown finger begins a touch there; an end of an unknown finger is ignored; a Began
//   of a finger already down restarts its touch.
// - With simulateMouseWithTouches, the first touch is the mouse position, and button 0 is held
//   while any touch is down (besides the real mouse).
// - Axes set by name last until set again or cleared; "Horizontal" and "Vertical" come from the
//   keys W/S/A/D and the arrows, "Mouse X" and "Mouse Y" from the mouse movement of this frame in
//   pixels scaled by 0.1, and "Mouse ScrollWheel" from the wheel events of this frame, unless a value
//   is set for them. Any other name without a value reads 0. There is no smoothing.
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <array>
#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputEvent {
    enum class Kind { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Wheel, SetAxis, ClearAxis, Touch };
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    int index = 0;  // mouse button, or the finger of a touch
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0};
    float value = 0;
    std::string axis;
};

// The headless device has no motion sensors: the game can switch the gyroscope on and off, and
// tools can see that it did.
struct Gyroscope {
    bool enabled = false;
};

class InputSystem final : public EngineSystem {
public:
    static constexpr int kMouseButtons = 7;
    static constexpr float kMouseAxisScale = 0.1f;

    static InputSystem& Get();

    void Queue(InputEvent event) { queue_.push_back(std::move(event)); }

    // The current frame
    bool Held(KeyCode k) const { return InRange(k) && held_[static_cast<int>(k)]; }
    bool Pressed(KeyCode k) const { return InRange(k) && pressed_[static_cast<int>(k)]; }
    bool Released(KeyCode k) const { return InRange(k) && released_[static_cast<int>(k)]; }
    bool MouseHeld(int b) const { return mouse_.held[b]; }
    bool MousePressed(int b) const { return mouse_.pressed[b]; }
    bool MouseReleased(int b) const { return mouse_.released[b]; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mousePosition_ - previousMousePosition_; }
    float wheel() const { return wheel_; }
    const std::vector<Touch>& touches() const { return touches_; }
    float Axis(std::string_view name) const;

    // Settings
    bool touchSupported = false;  // the device's, set by the app layer; kept across runs
    bool simulateMouseWithTouches = true;
    Gyroscope gyro;
    int trackingRecenters = 0;  // head-tracking re-centres asked for in this run (InputTracking.h)

    void RunStarted() override;
    void BeginFrame() override;

private:
    struct Buttons {
        std::array<bool, kMouseButtons> held{}, pressed{}, released{};
    };
    static bool InRange(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCodeLimit; }
    void Apply(const InputEvent& e);
    bool ApplyTouch(const InputEvent& e);  // false: the event waits for the next frame
    void UpdateMouse();

    std::vector<InputEvent> queue_, waiting_;
    std::bitset<kKeyCodeLimit> held_, pressed_, released_;
    Buttons realMouse_, mouse_;
    bool touchButtonHeld_ = false;
    Vector2 realMousePosition_{0}, mousePosition_{0}, previousMousePosition_{0};
    float wheel_ = 0;
    std::vector<Touch> touches_;
    std::map<std::string, float, std::less<>> axes_;
};

}  // namespace engine
