#include "tests/support/EngineTest.h"
#include "tests/support/SceneSupport.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputFeed.h"
#include "platform/rendering/Camera.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/FreeLookCamera.h"
#include "platform/vcam/InputAxisHook.h"
#include "platform/vcam/VcamTypes.h"
#include "platform/vcam/VirtualCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vcamtest {
namespace {

using namespace engine;

constexpr float kDt = 0.125f;
constexpr float kSlack = 1e-3f;

// A component that stands in for game code installing its own axis reader.
class AxisSource : public Component {
public:
    float value = 0;
    std::vector<std::string> asked;
    float Read(std::string_view name) {
        asked.emplace_back(name);
        return value;
    }
};

class VcamTest : public testsupport::EngineTest {
protected:
    VcamTest() : EngineTest({.registrations = {RegisterCoreTypes, RegisterVcamTypes}, .frameTime = kDt}) {}
    static Ref<VirtualCamera> Vcam(const std::string& name, int priority, float fov, const Vector3& at) {
        Ref<VirtualCamera> v = NewObject(name, at).AddComponent<VirtualCamera>();
        v->priority = priority;
        v->fieldOfView = fov;
        return v;
    }
};

TEST_F(VcamTest, TheAxisHookAnswersThroughTheInstalledReaderWhileItsOwnerLives) {
    InputFeed::SetAxis("Mouse X", 0.25f);
    Frames(1);
    EXPECT_FALSE(InputAxisHook::Installed());
    EXPECT_EQ(InputAxisHook::GetInputAxis("Mouse X"), 0.25f);

    Ref<GameObject> go = GameObject::Create("Touch");
    Ref<AxisSource> source = go->AddComponent<AxisSource>();
    source->value = 3;
    AxisSource* raw = source.get();
    InputAxisHook::Install([raw](std::string_view n) { return raw->Read(n); }, raw);
    EXPECT_TRUE(InputAxisHook::Installed());
    EXPECT_EQ(InputAxisHook::GetInputAxis("Mouse Y"), 3);
    EXPECT_EQ(source->asked, (std::vector<std::string>{"Mouse Y"}));

    // Its owner gone, the default answers again instead of a reader on a destroyed component.
    Destroy(*go);
    Frames(1);
    EXPECT_FALSE(InputAxisHook::Installed());
    EXPECT_EQ(InputAxisHook::GetInputAxis("Mouse X"), 0.25f);

    // An ownerless reader lasts until replaced, and a new run starts with the default.
    InputAxisHook::Install([](std::string_view) { return 7.f; });
    EXPECT_EQ(InputAxisHook::GetInputAxis("Anything"), 7);
    InputAxisHook::Reset();
    EXPECT_EQ(InputAxisHook::GetInputAxis("Mouse X"), 0.25f);
    InputAxisHook::Install([](std::string_view) { return 7.f; });
    World::Current().BeginRun();
    EXPECT_FALSE(InputAxisHook::Installed());
}

TEST_F(VcamTest, AFreeLookCameraTurnsByItsAxesAndOrbitsItsTarget) {
    Ref<GameObject> sam = GameObject::Create("Sam");
    sam->transform().SetPosition(Vector3(10, 0, 0));
    Ref<FreeLookCamera> look = GameObject::Create("FreeLook")->AddComponent<FreeLookCamera>();
    look->follow = Ref<Transform>(&sam->transform());
    look->radius = 4;
    look->bottomHeight = 1;
    look->topHeight = 3;
    look->yAxisName = "";

    float input = 0.5f;
    InputAxisHook::Install([&](std::string_view n) { return n == "Mouse X" ? input : 0.f; });
    Frames(1);  // 0.5 x 300 degrees per second x 0.125 s
    EXPECT_NEAR(look->xAxisValue, 18.75f, kSlack);
    input = 1;
    Frames(6);  // 18.75 + 225 is past 180: the heading wraps
    EXPECT_NEAR(look->xAxisValue, 243.75f - 360, kSlack);

    // With no axis name the value is left to code, which sets it outright.
    look->xAxisName = "";
    look->xAxisValue = 90;
    look->yAxisValue = 0.5f;
    Frames(2);
    EXPECT_EQ(look->xAxisValue, 90);
    EXPECT_LT(Distance(look->OrbitPosition(), Vector3(6, 2, 0)), kSlack);
    look->xAxisValue = 0;
    look->yAxisValue = 1;
    EXPECT_LT(Distance(look->OrbitPosition(), Vector3(10, 3, -4)), kSlack);

    look->UpdatePose();
    EXPECT_LT(Distance(look->transform().position(), Vector3(10, 3, -4)), kSlack);
    EXPECT_LT(Distance(look->transform().forward(), Normalized(Vector3(0, -3, 4))), kSlack);
}

TEST_F(VcamTest, TheBrainPutsTheLiveVirtualCameraOnItsCamera) {
    Ref<GameObject> main = GameObject::Create("Mardcamera");
    Ref<Camera> camera = main->AddComponent<Camera>();
    Ref<CameraBrain> brain = main->AddComponent<CameraBrain>();
    Frames(1);
    EXPECT_FALSE(brain->activeVirtualCamera);  // nothing live: the camera is left alone
    EXPECT_EQ(camera->fieldOfView, 60);

    Ref<VirtualCamera> low = Vcam("Low", 5, 40, Vector3(1, 2, 3));
    Ref<VirtualCamera> high = Vcam("High", 20, 35, Vector3(-4, 5, 6));
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera.get(), high.get());
    EXPECT_EQ(camera->fieldOfView, 35);
    EXPECT_EQ(main->transform().position(), Vector3(-4, 5, 6));

    // Equal priorities: the one enabled last wins. Disabling the live one hands over at once.
    low->priority = 20;
    low->SetEnabled(false);
    low->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera.get(), low.get());
    EXPECT_EQ(camera->fieldOfView, 40);
    low->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera.get(), high.get());

    // The lens set by code reaches the camera; a follow target moves the virtual camera with it.
    Ref<GameObject> sam = GameObject::Create("Sam");
    sam->transform().SetPosition(Vector3(0, 0, 10));
    high->follow = Ref<Transform>(&sam->transform());
    high->followOffset = Vector3(0, 2, -3);
    high->lookAt = Ref<Transform>(&sam->transform());
    high->fieldOfView = 60;
    Frames(1);
    EXPECT_EQ(camera->fieldOfView, 60);
    EXPECT_LT(Distance(main->transform().position(), Vector3(0, 2, 7)), kSlack);
    EXPECT_LT(Distance(main->transform().forward(), Normalized(Vector3(0, -2, 3))), kSlack);

    // A disabled brain drives nothing, so a follow camera may own the camera meanwhile.
    brain->SetEnabled(false);
    main->transform().SetPosition(Vector3(100, 0, 0));
    camera->fieldOfView = 50;
    Frames(2);
    EXPECT_EQ(main->transform().position(), Vector3(100, 0, 0));
    EXPECT_EQ(camera->fieldOfView, 50);
}

// The fields scenes set, read by the scene reader; the free-look camera is found as a virtual one.
TEST_F(VcamTest, SceneFilesSetTheCameraFields) {
    std::string error;
    ASSERT_TRUE(testsupport::AttachScene(R"({ "objects": [
        { "id": "sam", "name": "Sam" },
        { "name": "Main", "components": [ { "type": "Camera" }, { "type": "CameraBrain" } ] },
        { "name": "Cut", "components": [ { "type": "VirtualCamera", "fieldOfView": 35, "priority": 3 } ] },
        { "name": "Orbit", "components": [ { "type": "FreeLookCamera", "xAxisName": "", "xAxisValue": 45,
            "follow": "@sam", "fieldOfView": 50 } ] } ] })",
                                         error))
        << error;

    EXPECT_EQ(World::Current().Find("Cut")->GetComponent<VirtualCamera>()->fieldOfView, 35);
    Ref<VirtualCamera> orbit = World::Current().Find("Orbit")->GetComponent<VirtualCamera>();
    ASSERT_TRUE(orbit.As<FreeLookCamera>());
    EXPECT_EQ(orbit.As<FreeLookCamera>()->xAxisValue, 45);
    EXPECT_EQ(orbit->follow->gameObject().name, "Sam");
    Frames(1);
    EXPECT_EQ(World::Current().Find("Main")->GetComponent<Camera>()->fieldOfView, 50);  // priority 10 beats 3
}

}  // namespace
}  // namespace vcamtest
