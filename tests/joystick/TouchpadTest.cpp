// The on-screen touchpad: which finger holds it, the values it reads, and the named axis without one.
#include "tests/support/EngineTest.h"

#include "platform/core/CoreTypes.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputTypes.h"
#include "platform/joystick/JoystickTypes.h"
#include "platform/joystick/Touchpad.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

namespace {

using namespace engine;

class TouchpadTest : public testsupport::EngineTest {
protected:
    // The four registrations cover the types the pad's object uses: core, input, UI and joystick.
    TouchpadTest()
        : EngineTest({.registrations = {RegisterCoreTypes, RegisterInputTypes, RegisterUiTypes, RegisterJoystickTypes}}) {}
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& go = NewObject("Pad");
        auto rect = go.AddComponent<RectTransform>();
        rect->anchoredPosition = Vector2(300, 200);  // covers (200..400, 100..300)
        rect->sizeDelta = Vector2(200, 200);
        pad = go.AddComponent<Touchpad>().get();
        pad->horizontalAxisName = "Pad X";
        // Only the horizontal sensitivity is set, so the tests can tell scaled from unscaled
        // movement.
        pad->Xsensitivity = 0.5f;
    }
    Touchpad* pad = nullptr;
};

TEST_F(TouchpadTest, AFingerThatBeganOnItHoldsItWhereverItMoves) {
    InputFeed::Touch(TouchPhase::Began, 0, 100, 100);  // outside: takes nothing
    InputFeed::Touch(TouchPhase::Began, 1, 300, 200);
    Frames(1);
    EXPECT_EQ(pad->fingerId, 1);
    // Taking hold is not movement: the pad reads 0 in the frame the finger lands.
    EXPECT_EQ(pad->HorizontalAxis(), 0.f);
    InputFeed::Touch(TouchPhase::Moved, 0, 300, 300);  // the other finger moves: ignored
    InputFeed::Touch(TouchPhase::Moved, 1, 900, 240);  // off the pad, still holding it
    Frames(1);
    // Finger 1 went from x = 300 to 900, and 600 * 0.5 = 300. Vertically 200 to 240 reads as the
    // plain 40.
    EXPECT_FLOAT_EQ(pad->HorizontalAxis(), 300.f);
    EXPECT_FLOAT_EQ(pad->VerticalAxis(), 40.f);
    // A frame without a touch event reads 0, so the value is the movement since the last frame,
    // not the distance from where the finger landed.
    Frames(1);
    EXPECT_EQ(pad->HorizontalAxis(), 0.f) << "standing still";
    InputFeed::Touch(TouchPhase::Ended, 0, 300, 300);  // the list renumbers: finger 1 keeps the pad
    InputFeed::Touch(TouchPhase::Moved, 1, 910, 240);
    Frames(1);
    // Another 10 to the right, times 0.5.
    EXPECT_FLOAT_EQ(pad->HorizontalAxis(), 5.f);
    InputFeed::Touch(TouchPhase::Ended, 1, 910, 240);
    Frames(1);
    EXPECT_FALSE(pad->held());
}

TEST_F(TouchpadTest, WithoutAFingerItReadsTheNamedAxis) {
    // The same name as the pad's horizontalAxisName. The value comes through unscaled: 0.75, not
    // half of it.
    InputFeed::SetAxis("Pad X", 0.75f);
    Frames(1);
    EXPECT_EQ(pad->HorizontalAxis(), 0.75f);
    InputFeed::Touch(TouchPhase::Began, 0, 250, 150);
    Frames(1);
    EXPECT_EQ(pad->HorizontalAxis(), 0.f) << "held: the finger's movement";
    // Canceled lets go just as Ended does, and the axis value set at the start shows through
    // again.
    InputFeed::Touch(TouchPhase::Canceled, 0, 250, 150);
    Frames(1);
    EXPECT_EQ(pad->HorizontalAxis(), 0.75f);
}

}  // namespace
