/*
 * Checks how fed key, mouse button, wheel and axis events turn into the answers of Input.
 * InputFeed only queues an event; the next frame applies it, so a test feeds first, runs Frames
 * and then reads. Presses, releases, wheel turns and mouse movement last for one frame, while held
 * keys and set axis values stay until changed. A new run clears all of this but keeps what
 * describes the device.
 */
#include "InputFixture.h"

namespace inputtest {
namespace {

// The expected answers for one key within one frame, in the order used by the brace lists below.
struct KeyState {
    bool down, held, up;
};

void ExpectKey(KeyCode key, KeyState s) {
    EXPECT_EQ(Input::GetKeyDown(key), s.down);
    EXPECT_EQ(Input::GetKey(key), s.held);
    EXPECT_EQ(Input::GetKeyUp(key), s.up);
}

TEST_F(InputTest, KeyIsPressedForOneFrameHeldUntilReleasedThenReleasedForOneFrame) {
    InputFeed::KeyDown(KeyCode::LeftShift);
    // The event is still queued, so nothing has changed yet.
    ExpectKey(KeyCode::LeftShift, {false, false, false});
    Frames();
    ExpectKey(KeyCode::LeftShift, {true, true, false});
    EXPECT_TRUE(Input::GetKey("left shift"));
    Frames();
    ExpectKey(KeyCode::LeftShift, {false, true, false});
    InputFeed::KeyDown(KeyCode::LeftShift);  // already held: no second press
    Frames();
    ExpectKey(KeyCode::LeftShift, {false, true, false});
    InputFeed::KeyUp(KeyCode::LeftShift);
    Frames();
    ExpectKey(KeyCode::LeftShift, {false, false, true});
    Frames();
    ExpectKey(KeyCode::LeftShift, {false, false, false});
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesAreBothSeen) {
    InputFeed::KeyDown(KeyCode::U);
    InputFeed::KeyUp(KeyCode::U);
    InputFeed::MouseDown(1);
    InputFeed::MouseUp(1);
    Frames();
    // Both edges are reported in the same frame, but held tells the state after all events, so it
    // is already false.
    ExpectKey(KeyCode::U, {true, false, true});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, MisuseThrows) {
    EXPECT_THROW(Input::GetKey("Hyper"), std::invalid_argument);
    EXPECT_THROW(Input::GetMouseButton(7), std::invalid_argument);
    // An unknown key code counts as not pressed, unlike an unknown name or mouse button, which
    // throws.
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
}

TEST_F(InputTest, ParseKeyNamesAndAliases) {
    // Letter case does not matter, and names are accepted both joined and with spaces. Joystick
    // button n has the code 330 + n, so button 13 gives 343. Text that matches no whole name gives
    // no key: WW is not read as W.
    const std::pair<const char*, std::optional<KeyCode>> cases[] = {
        {"W", KeyCode::W},
        {"w", KeyCode::W},
        {"LeftShift", KeyCode::LeftShift},
        {"left shift", KeyCode::LeftShift},
        {"Space", KeyCode::Space},
        {"UpArrow", KeyCode::UpArrow},
        {"up", KeyCode::UpArrow},
        {"Alpha5", KeyCode::Alpha5},
        {"5", KeyCode::Alpha5},
        {"F12", KeyCode::F12},
        {"JoystickButton13", static_cast<KeyCode>(343)},
        {"joystick button 14", static_cast<KeyCode>(344)},
        {"Escape", KeyCode::Escape},
        {"", std::nullopt},
        {"Hyper", std::nullopt},
        {"WW", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(ParseKey(name), key) << name;
    EXPECT_EQ(KeyName(KeyCode::JoystickButton13), "JoystickButton13");
    EXPECT_EQ(KeyName(KeyCode::Z), "Z");
}

TEST_F(InputTest, KeysDriveHorizontalAndVerticalUntilAValueIsSet) {
    InputFeed::KeyDown(KeyCode::D);
    InputFeed::KeyDown(KeyCode::UpArrow);
    Frames();
    // The axis reaches its full value in the first frame, without a gradual rise.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.f);
    InputFeed::KeyDown(KeyCode::LeftArrow);  // both ways at once cancel
    Frames();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);

    InputFeed::SetAxis("Horizontal", -0.25f);
    InputFeed::SetAxis("Horizontal_Right", 0.5f);
    EXPECT_EQ(Input::GetAxis("Horizontal_Right"), 0.f) << "seen from the next frame";
    Frames();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Input::GetAxis("Horizontal"), -0.25f) << "a set value hides the keys and lasts";
        EXPECT_EQ(Input::GetAxis("Horizontal_Right"), 0.5f);
        Frames();
    }
    InputFeed::ClearAxis("Horizontal");
    Frames();
    // With the set value gone the keys count again, and D and the left arrow are both still held,
    // so the sum is 0. The up arrow was not released either, which keeps Vertical at 1.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.f);
    // An axis nobody has set reads as 0 and does not throw.
    EXPECT_EQ(Input::GetAxis("Never Set"), 0.f);
}

TEST_F(InputTest, WheelLastsOneFrameAndMouseMovementGivesMouseAxes) {
    InputFeed::Wheel(0.1f);
    InputFeed::Wheel(0.2f);
    InputFeed::MousePosition(30, -20);
    Frames();
    // Wheel turns fed before one frame add up: 0.1 + 0.2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0.3f);
    // Mouse axes are a tenth of the movement in pixels: from (0, 0) to (30, -20) gives 3 and -2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.f);
    Frames();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.f);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.f) << "the mouse did not move this frame";
    EXPECT_EQ(Input::mousePosition(), Vector3(30, -20, 0));
}

TEST_F(InputTest, NewRunForgetsTheLastOneButKeepsTheDevice) {
    Input::SetTouchSupported(true);
    Input::SetSimulateMouseWithTouches(false);
    Input::gyro().enabled = true;
    InputFeed::KeyDown(KeyCode::W);
    InputFeed::SetAxis("Horizontal", 1);
    InputFeed::Touch(TouchPhase::Began, 0, 1, 1);
    Frames();
    InputFeed::KeyDown(KeyCode::S);  // queued, never applied in this run
    World::Current().BeginRun();
    // This frame would apply the queued S if the new run had kept the queue.
    Frames();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::simulateMouseWithTouches());
    EXPECT_FALSE(Input::gyro().enabled);
    EXPECT_TRUE(Input::touchSupported());
    // Touch support outlives a run, so it is put back by hand to keep it from reaching later
    // tests.
    Input::SetTouchSupported(false);
}

}  // namespace
}  // namespace inputtest
