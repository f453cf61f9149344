/*
 * Checks how a camera is chosen as the main one, how screen points turn into rays and world points
 * and back, what a camera sees per layer, and how the screen's size is set and reset. The fixture
 * fixes the screen at 200 by 100 before each test, so the expected vectors follow from a 2:1
 * aspect worked out by hand. Cameras are built on new game objects, and refused input is read back
 * from the error lines the base fixture collects.
 */
#include "tests/support/Expect.h"
#include "RenderingTestSupport.h"

#include "platform/core/Math.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Screen.h"

#include <cmath>

namespace rendering_test {
namespace {

// Screen and ray maths hold to a thousandth.
void ExpectClose(const Vector3& a, const Vector3& e) { testsupport::ExpectNear(a, e, 1e-3f); }

class CameraTest : public RenderingTest {
protected:
    // The resolution is set after the base set-up because starting a run puts the screen back to
    // the device size, as the last test here shows. Every hand-worked vector below depends on 200
    // by 100.
    void SetUp() override {
        RenderingTest::SetUp();
        Screen::SetResolution(200, 100, true);
    }
    // The default tag makes the camera a candidate for Camera::main; pass another tag to keep it
    // out of that choice.
    static Ref<Camera> MakeCamera(const std::string& name, const std::string& tag = "MainCamera") {
        Ref<GameObject> go = GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }
};

// Four tagged cameras are made in the order off, hidden, first, second, so each check can tell a
// skipped candidate from a later one.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraOnAnActiveObject) {
    EXPECT_FALSE(Camera::main());
    MakeCamera("Untagged", "Untagged");
    Ref<Camera> off = MakeCamera("Off");
    off->SetEnabled(false);
    Ref<Camera> hidden = MakeCamera("Hidden");
    hidden->gameObject().SetActive(false);
    Ref<Camera> first = MakeCamera("First");
    Ref<Camera> second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);

    // Enabled last but created earliest, this camera wins at once: the order of creation decides,
    // not the order of enabling.
    off->SetEnabled(true);
    EXPECT_EQ(Camera::main(), off);
    off->gameObject().SetTag("Untagged");
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), hidden);
}

TEST_F(CameraTest, PerspectiveRaysStartOnTheNearPlaneAndFanOutWithTheFieldOfView) {
    Ref<Camera> cam = MakeCamera("Cam");
    cam->transform().SetPosition({0, 0, -10});
    cam->fieldOfView = 90;  // half-height 1 at depth 1; the 2:1 screen makes the half-width 2

    Ray centre = cam->ScreenPointToRay(Vector2(100, 50));
    ExpectClose(centre.origin, {0, 0, -10 + cam->nearClipPlane});
    ExpectClose(centre.direction, {0, 0, 1});

    // The top right pixel lies 2 right and 1 up per unit of depth, so the origin is that vector
    // scaled by the near distance, not a point straight ahead of the camera.
    Ray corner = cam->ScreenPointToRay(Vector3(200, 100, 0));
    ExpectClose(corner.direction, Normalized(Vector3(2, 1, 1)));
    ExpectClose(corner.origin, Vector3(0, 0, -10) + Vector3(2, 1, 1) * cam->nearClipPlane);

    // The camera's turn turns the rays: facing +x, the screen's left edge looks towards +z.
    cam->transform().SetEulerAngles({0, 90, 0});
    ExpectClose(cam->ScreenPointToRay(Vector2(100, 50)).direction, {1, 0, 0});
    ExpectClose(cam->ScreenPointToRay(Vector2(0, 50)).direction, Normalized(Vector3(1, 0, 2)));
}

TEST_F(CameraTest, OrthographicRaysAreParallelAndOffsetBySize) {
    Ref<Camera> cam = MakeCamera("Map");
    cam->orthographic = true;
    cam->orthographicSize = 10;
    cam->transform().SetPosition({0, 50, 0});
    cam->transform().SetEulerAngles({90, 0, 0});  // looking down

    // Size 10 is the half-height, and the 2:1 screen makes the half-width 20, so the top right
    // corner starts 20 along x and 10 along z from the camera.
    Ray ray = cam->ScreenPointToRay(Vector2(200, 100));
    ExpectClose(ray.direction, {0, -1, 0});
    // Screen right is +x, screen up is +z when looking down.
    ExpectClose(ray.origin, {20, 50 - cam->nearClipPlane, 10});
}

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    struct Case {
        bool orthographic;
        Vector3 screen;
    };
    // The third screen number is the depth in front of the camera, which must survive the round
    // trip too. The last case sits exactly on the screen's right and bottom edges.
    for (const Case& c : {Case{false, {100, 50, 5}}, Case{false, {13, 87, 40}}, Case{true, {13, 87, 40}},
                          Case{true, {200, 0, 2}}}) {
        SCOPED_TRACE(::testing::Message() << "orthographic " << c.orthographic << " at " << c.screen.x << ", " << c.screen.y);
        Ref<Camera> cam = MakeCamera("Cam");
        cam->orthographic = c.orthographic;
        cam->transform().SetPosition({3, 4, 5});
        cam->transform().SetEulerAngles({10, 30, 0});
        const Vector3 world = cam->ScreenToWorldPoint(c.screen);
        ExpectClose(cam->WorldToScreenPoint(world), c.screen);
        // The world point lies on the ray through the same screen point.
        const Ray ray = cam->ScreenPointToRay(c.screen);
        const Vector3 along = world - ray.origin;
        ExpectClose(Normalized(along), ray.direction);
    }
}

TEST_F(CameraTest, LayerCullDistancesLimitWhatIsSeenPerLayer) {
    Ref<Camera> cam = MakeCamera("Cam");
    cam->farClipPlane = 150;
    // An entry of 0 means no limit of its own: layer 0 falls back to the far plane at 150, while
    // layer 10 stops at 15.
    std::vector<float> distances(32, 0.f);
    distances[10] = 15;
    cam->SetLayerCullDistances(distances);

    EXPECT_EQ(cam->DrawDistance(10), 15.f);
    EXPECT_EQ(cam->DrawDistance(0), 150.f);
    EXPECT_TRUE(cam->Sees({0, 0, 14}, 10));
    EXPECT_FALSE(cam->Sees({0, 0, 16}, 10));
    EXPECT_TRUE(cam->Sees({0, 0, 16}, 0));
    EXPECT_FALSE(cam->Sees({0, 0, 151}, 0));
    EXPECT_FALSE(cam->Sees({0, 0, 0.1f}, 0));  // nearer than the near plane
    EXPECT_FALSE(cam->Sees({0, 0, -5}, 0));    // behind
    // A 60-degree view on a 2:1 screen is about 1.15 wide on each side per unit of depth.
    EXPECT_TRUE(cam->Sees({11, 0, 10}, 0));
    EXPECT_FALSE(cam->Sees({12, 0, 10}, 0));
    EXPECT_FALSE(cam->Sees({0, 6, 10}, 0));

    // A list that isn't 32 long is refused whole with one error, and the distances set before stay
    // in force.
    cam->SetLayerCullDistances(std::vector<float>(31, 0.f));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("32"), std::string::npos) << errors[0];
    EXPECT_EQ(cam->layerCullDistances()[10], 15.f);
}

TEST_F(CameraTest, ScreenResolutionHoldsForTheRunAndStartsAgainAtTheDeviceSize) {
    Screen::SetDeviceSize(1280, 720);
    EXPECT_EQ(Screen::width(), 1280);
    Screen::SetResolution(800, 480, true, 30);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 480);
    EXPECT_EQ(Screen::refreshRate(), 30);

    // A zero width is refused with an error and the 800 wide screen stays.
    Screen::SetResolution(0, 480, true);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(Screen::width(), 800);

    World::Current().BeginRun();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::refreshRate(), 0);
}

}  // namespace
}  // namespace rendering_test
