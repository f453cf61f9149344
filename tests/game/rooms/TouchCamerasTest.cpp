// Touch zoom and pan of the map camera, the field-of-view pinch and wheel, the touchpad's turn of the
// free-look camera, and finger drags standing in for the mouse axes.
#include "tests/game/GameTestSupport.h"

#include "game/rooms/CMFreeLookTouchCtrl.h"
#include "game/rooms/CinemTouch.h"
#include "game/rooms/TouchScale.h"
#include "game/rooms/Touch_Zoom.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/joystick/Touchpad.h"
#include "platform/rendering/Camera.h"
#include "platform/vcam/InputAxisHook.h"

namespace roomstest {
namespace {

using namespace gametest;

// Common base of both camera fixtures and of the touchpad and mouse-axis tests. Touches are fed in
// pixels, and a test then runs Frames so that the component reads them in its own update.
class TouchCamerasTest : public GameTest {
protected:
    TouchCamerasTest() : GameTest({}) {}
    static void Touch(TouchPhase phase, int finger, float x, float y) { InputFeed::Touch(phase, finger, x, y); }
};

class MapZoomTest : public TouchCamerasTest {
protected:
    void SetUp() override {
        TouchCamerasTest::SetUp();
        GameObject& go = NewObject("Map Camera", Vector3(0, 100, 0));
        camera = go.AddComponent<Camera>().get();
        camera->orthographic = true;
        camera->orthographicSize = 50;
        zoom = go.AddComponent<Touch_Zoom>().get();
        // Runs before any touch, so that the component has found the camera by itself: nothing
        // here assigns mainCamera, yet the first test expects it to be set.
        Frames(1);
    }
    Vector3 position() const { return camera->transform().position(); }
    Camera* camera = nullptr;
    Touch_Zoom* zoom = nullptr;
};

TEST_F(MapZoomTest, OneFingerPansWithoutAJumpAtTheFirstTouchOrANewOne) {
    EXPECT_EQ(zoom->mainCamera.get(), camera);
    Touch(TouchPhase::Began, 0, 500, 400);
    Frames(1);
    EXPECT_EQ(position(), Vector3(0, 100, 0)) << "the first position only replaces the origin";
    Touch(TouchPhase::Moved, 0, 520, 430);  // 20 right, 30 up: the map follows the finger
    Frames(1);
    // One pixel is one world unit and the camera goes against the finger: 20 right gives x -20, 30
    // up gives z -30. Screen y drives world z, and the height of 100 stays.
    EXPECT_EQ(position(), Vector3(-20, 100, -30));
    Touch(TouchPhase::Moved, 0, 510, 400);
    Frames(1);
    EXPECT_EQ(position(), Vector3(-10, 100, 0));
    Frames(3);  // standing still
    EXPECT_EQ(position(), Vector3(-10, 100, 0));

    Touch(TouchPhase::Ended, 0, 510, 400);
    Frames(1);
    Touch(TouchPhase::Began, 0, 100, 100);  // elsewhere: no jump
    Frames(1);
    EXPECT_EQ(position(), Vector3(-10, 100, 0));
    Touch(TouchPhase::Moved, 0, 90, 100);
    Frames(1);
    EXPECT_EQ(position(), Vector3(0, 100, 0));
}

TEST_F(MapZoomTest, TwoFingersZoomWhileTheFirstPansAndTheSizeStopsAtItsLimits) {
    Touch(TouchPhase::Began, 0, 400, 500);
    Touch(TouchPhase::Began, 1, 600, 500);
    Frames(1);
    Touch(TouchPhase::Moved, 0, 380, 500);  // apart by 40: movement difference 40 x 0.1
    Touch(TouchPhase::Moved, 1, 620, 500);
    Frames(1);
    // The gap grows from 200 to 240 pixels, so 50 + 40 x 0.1 = 54: spreading the fingers raises
    // the size.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 54.f);
    EXPECT_EQ(position(), Vector3(20, 100, 0)) << "touch 0 pans too";
    Touch(TouchPhase::Moved, 0, 390, 500);  // closer by 20
    Touch(TouchPhase::Moved, 1, 610, 500);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 52.f);

    // Pinching on drives the size through 0 down to -850, and spreading up to 900.
    for (int i = 0; i < 60 && camera->orthographicSize > -850; ++i) {
        Touch(TouchPhase::Moved, 0, 390 + (i % 2 ? -100.f : 100.f), 500);
        Touch(TouchPhase::Moved, 1, 610 + (i % 2 ? 100.f : -100.f), 500);
        Frames(1);
        if (i % 2 == 0) {
            EXPECT_LT(camera->orthographicSize, 52.f);
        }
    }
    // The loop ends with the fingers 420 pixels apart. At 100 per pixel, closing them to 20 asks
    // for -40000 and opening them to 800 then asks for +78000, so each single move overshoots its
    // limit and has to stop exactly on it.
    zoom->zoomModifierSpeed = 100;
    Touch(TouchPhase::Moved, 0, 490, 500);
    Touch(TouchPhase::Moved, 1, 510, 500);
    Frames(1);
    EXPECT_EQ(camera->orthographicSize, -850.f);
    Touch(TouchPhase::Moved, 0, 100, 500);
    Touch(TouchPhase::Moved, 1, 900, 500);
    Frames(1);
    EXPECT_EQ(camera->orthographicSize, 900.f);
}

class FieldOfViewTest : public TouchCamerasTest {
protected:
    void SetUp() override {
        TouchCamerasTest::SetUp();
        GameObject& go = NewObject("Camera");
        camera = go.AddComponent<Camera>().get();
        // Leaves 8 below the upper bound of 20, so the first turn of the wheel shows its real rate
        // before the bound cuts in.
        camera->fieldOfView = 12;
        scale = go.AddComponent<TouchScale>().get();
    }
    Camera* camera = nullptr;
    TouchScale* scale = nullptr;
};

TEST_F(FieldOfViewTest, TheWheelWithoutTouchAndAPinchWithIt) {
    Input::SetTouchSupported(false);
    InputFeed::Wheel(0.2f);
    Frames(1);
    // 0.2 of wheel adds 3, which is 15 per unit; the full unit that follows would give 30 and is
    // cut to 20.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 15.f);
    InputFeed::Wheel(1);
    Frames(1);
    EXPECT_EQ(camera->fieldOfView, 20.f) << "within the upper bound";
    Frames(1);
    EXPECT_EQ(camera->fieldOfView, 20.f);

    Input::SetTouchSupported(true);
    Touch(TouchPhase::Began, 0, 400, 500);
    Touch(TouchPhase::Began, 1, 600, 500);
    Frames(1);
    Touch(TouchPhase::Moved, 0, 450, 500);  // 100 closer: the view would widen by 10
    Touch(TouchPhase::Moved, 1, 550, 500);
    Frames(1);
    EXPECT_EQ(camera->fieldOfView, 20.f);
    Touch(TouchPhase::Moved, 0, 400, 500);  // 100 apart: narrower by 10
    Touch(TouchPhase::Moved, 1, 600, 500);
    Frames(1);
    // Counted from the bounded 20, not from the 30 the pinch asked for, which would give 20 here.
    // Spreading the fingers narrows this view, while on the map it raises the size.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 10.f);
    InputFeed::Wheel(1);  // a touch device ignores the wheel
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 10.f);
}

TEST_F(TouchCamerasTest, TheTouchpadSetsTheFreeLookHeadingEveryFrame) {
    auto& pad = *NewObject("Pad").AddComponent<Touchpad>();
    pad.horizontalAxisName = "Turn";
    GameObject& cam = NewObject("Free Look");
    auto& freeLook = *cam.AddComponent<FreeLookCamera>();
    freeLook.xAxisName = "";
    auto& turn = *cam.AddComponent<CinemTouch>();
    turn.touchpad = &pad;
    turn.freeLook = &freeLook;
    turn.speed = 30;
    InputFeed::SetAxis("Turn", 2);
    // Three frames, because a heading that added up would reach 18, and one frame could not tell
    // the two apart.
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(freeLook.xAxisValue, 6.f) << "set to 2 x 0.1 x 30, not added up";
}

TEST_F(TouchCamerasTest, FingerDragsStandInForTheMouseAxes) {
    GameObject& go = NewObject("Touch Control");
    // The sensitivity divides the drag: 50 pixels / 10 gives 5 on Mouse X and 40 / 20 gives 2 on
    // Mouse Y.
    go.AddComponent<CMFreeLookTouchCtrl>()->TouchSensitivity = Vector2(10, 20);
    InputFeed::SetAxis("Mouse X", 0.3f);
    Frames(1);
    ASSERT_TRUE(InputAxisHook::Installed());
    EXPECT_FLOAT_EQ(InputAxisHook::GetInputAxis("Mouse X"), 0.3f) << "no touch: the platform's axis";
    Touch(TouchPhase::Began, 0, 100, 100);
    Frames(1);
    Touch(TouchPhase::Moved, 0, 150, 140);
    Frames(1);
    EXPECT_FLOAT_EQ(InputAxisHook::GetInputAxis("Mouse X"), 5.f);
    EXPECT_FLOAT_EQ(InputAxisHook::GetInputAxis("Mouse Y"), 2.f);
    // The component does not serve this axis during a touch: it reads 0 and logs an error. The
    // single entry below also shows that the two mouse axes log none.
    EXPECT_EQ(InputAxisHook::GetInputAxis("Horizontal"), 0.f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CMFreeLookTouchCtrl on 'Touch Control': Input <Horizontal> not recognyzed."),
              std::string::npos)
        << errors[0];
    errors.clear();
    // The hook is reached through static calls, so a reader left behind would go on answering
    // after its object is gone.
    Destroy(go);
    Frames(1);
    EXPECT_FALSE(InputAxisHook::Installed()) << "the reader goes with its component";
}

}  // namespace
}  // namespace roomstest
