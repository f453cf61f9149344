// Footstep draws, the camera shake's jolts and pause on foot, and the scripted follower and spawns.
#include "tests/game/GameTestSupport.h"

#include "game/player/FootStep.h"
#include "game/player/Shake.h"
#include "game/player/shake_cam.h"
#include "platform/cars/FollowCamera.h"
#include "platform/cars/Vehicle.h"
#include "platform/cars/VehicleDriver.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/input/InputFeed.h"

#include <glm/geometric.hpp>

#include <map>
#include <string>
#include <vector>

namespace playertest {
namespace {

using namespace gametest;

// Runs the footstep picker, the camera shake and the scripted follower on simulated frames and
// compares clips, positions and flags with worked values. The fixtures below inherit the frame
// time set here, so one frame is one 0.02 s step and elapsed times can be counted in frames. Each
// test builds its objects and assigns their public fields first, then advances time, then reads
// the results back. The shake tests share a driver, a car, a camera and a shaker made in SetUp.
// Random is shared state, so the draw test seeds it before each sequence it compares.
class PlayerFxTest : public GameTest {
protected:
    PlayerFxTest() : GameTest({.frameTime = kStepTime}) {}
};

// The world positions of the live objects tagged `tag`, other than `except`.
std::vector<Vector3> PositionsTagged(const std::string& tag, const GameObject& except) {
    std::vector<Vector3> out;
    // The template is left out by address, because its spawned copies carry the same tag.
    for (const Ref<GameObject>& o : GameObject::FindGameObjectsWithTag(tag))
        if (o.get() != &except) out.push_back(o->transform().position());
    return out;
}

TEST_F(PlayerFxTest, StepsDrawEachClipAboutAThirdOfTheTimeTheSameForTheSameSeed) {
    GameObject& go = NewObject("Steps");
    auto& steps = *go.AddComponent<FootStep>();
    steps.audioSource = go.AddComponent<AudioSource>();
    steps.defaultClip = Clip("A");
    steps.defaultClip1 = Clip("B");
    steps.defaultClip2 = Clip("C");
    Frames(1);
    // The clips were assigned before the first frame, which puts defaultClip on the source without
    // any call to qayl().
    EXPECT_EQ(steps.audioSource->clip, steps.defaultClip) << "the first clip before any step";

    auto draw = [&](int n) {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            steps.qayl();
            EXPECT_EQ(steps.audioSource->clip, steps.currentClip);
            seen.push_back(steps.currentClip->name);
        }
        return seen;
    };
    Random::InitState(7);
    const auto first = draw(3000);
    std::map<std::string, int> counts;
    for (const auto& c : first) ++counts[c];
    // 3000 even draws give about 1000 per clip with a standard deviation near 26, so the limits of
    // 900 and 1100 lie almost four deviations out. The fixed seed makes the counts repeatable.
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_GT(counts[name], 900) << name;
        EXPECT_LT(counts[name], 1100) << name;
    }
    // The same seed must restart the same sequence, so 50 new draws equal the first 50 of the
    // 3000. A draw from any other random source would break this.
    Random::InitState(7);
    EXPECT_EQ(draw(50), std::vector<std::string>(first.begin(), first.begin() + 50));
}

class CameraShakeTest : public PlayerFxTest {
protected:
    // Sam gets the tag and the driver before shake_cam is added: the first test reads _player
    // without running a frame, so the lookup is over by then.
    void SetUp() override {
        PlayerFxTest::SetUp();
        GameObject& sam = NewObject("Sam");
        sam.SetTag("dambul");
        driver = sam.AddComponent<VehicleDriver>().get();
        car = NewObject("Car").AddComponent<Vehicle>().get();
        camera = &NewObject("Camera", Vector3(5, 5, 5)).transform();
        GameObject& shaker = NewObject("Shaker");
        shake = shaker.AddComponent<shake_cam>().get();
        shake->cameraTransform = camera;
        shake->Particle = NewObject("Sparks").AddComponent<ParticleSystem>();
    }
    VehicleDriver* driver = nullptr;
    Vehicle* car = nullptr;
    Transform* camera = nullptr;
    shake_cam* shake = nullptr;
};

TEST_F(CameraShakeTest, EachJoltMovesTheCameraByTheAmountAndOnFootTheShakePauses) {
    EXPECT_EQ(shake->_player.get(), driver) << "found on the object tagged dambul";
    driver->vehicle = car;
    car->speed = 51;
    // The key is held for one frame only; the jolts measured below come after its release, so the
    // shake carries on by itself.
    InputFeed::KeyDown(KeyCode::LeftShift);
    Frames(1);
    InputFeed::KeyUp(KeyCode::LeftShift);
    for (int i = 0; i < 5; ++i) {
        const Vector3 before = camera->position();
        Frames(1);
        // Nothing re-places this camera, so each jolt is measured from the previous frame's
        // position. Only its length is fixed, not its direction.
        EXPECT_NEAR(glm::length(camera->position() - before), 0.7f, 1e-4f);
    }
    const float left = shake->_shakeTimer;
    driver->vehicle = {};  // on foot
    const Vector3 still = camera->position();
    Frames(10);
    // Ten frames would use up 0.2 s of a running shake. An unchanged timer with canShake still
    // true means the shake is suspended, not ended.
    EXPECT_EQ(shake->_shakeTimer, left);
    EXPECT_EQ(camera->position(), still);
    EXPECT_TRUE(shake->canShake);
}

// The play camera is re-placed by its follow camera after every update: each jolt shows on top of
// that place for its frame, and the camera is back at its place once the shake has run out.
TEST_F(CameraShakeTest, AFollowCameraShowsEachJoltOnTopOfItsPlace) {
    auto& follow = *camera->gameObject().AddComponent<FollowCamera>();
    follow.target = &NewObject("Target", Vector3(0, 0, 10)).transform();
    follow.distance = 4;
    // The target stands at z = 10 and the camera 4 behind it, so its undisturbed place is z = 6.
    const Vector3 place(0, 0, 6);
    driver->vehicle = car;
    car->speed = 60;
    // 0.1 s is about five frames of 0.02 s, so the four frames checked below all fall inside the
    // shake.
    shake->shakeDuration = 0.1f;
    InputFeed::KeyDown(KeyCode::LeftShift);
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        // The distance is taken from the fixed place, not from the last frame: jolts that added up
        // would drift away from 0.7.
        EXPECT_NEAR(glm::length(camera->position() - place), 0.7f, 1e-4f) << "frame " << i;
    }
    InputFeed::KeyUp(KeyCode::LeftShift);
    Frames(10);
    EXPECT_FALSE(shake->canShake);
    EXPECT_LT(glm::length(camera->position() - place), 1e-5f);
}

class FollowerTest : public PlayerFxTest {};

TEST_F(FollowerTest, ClosesInOnTheGroundPlaneFacingTheTargetAndSpawns) {
    GameObject& target = NewObject("Target", Vector3(10, 5, 20));
    GameObject& go = NewObject("Follower", Vector3(0, 1, 0));
    auto& shake = *go.AddComponent<Shake>();
    shake.target = &target.transform();
    shake.speed = 5;
    Step(1);  // a tenth of the way: 5 per second x 0.02 s
    // The step covers 5 x 0.02 = 0.1 of the gap: x goes from 0 to 1 of 10 and z from 0 to 2 of 20,
    // while y stays 1 although the target is at 5.
    EXPECT_NEAR(go.transform().position().x, 1.f, 1e-4f);
    EXPECT_NEAR(go.transform().position().y, 1.f, 1e-6f);
    EXPECT_NEAR(go.transform().position().z, 2.f, 1e-4f);
    // The direction keeps the height difference, so the follower tilts up while moving level. It
    // is taken after the move: facing from the old position would give a dot of about 0.9998,
    // outside the tolerance.
    const Vector3 toTarget = glm::normalize(target.transform().position() - go.transform().position());
    EXPECT_NEAR(glm::dot(go.transform().forward(), toTarget), 1.f, 1e-4f);
    Step(200);
    EXPECT_NEAR(go.transform().position().x, 10.f, 1e-3f);
    EXPECT_NEAR(go.transform().position().y, 1.f, 1e-6f) << "the height never changes";

    GameObject& box = NewObject("Box");
    GameObject& xlinq = NewObject("Xlinq");
    box.SetTag("Box");
    xlinq.SetTag("Xlinq");
    shake.Qar = &box;
    shake.Xlinq = &xlinq;
    shake.Trans = &NewObject("BoxAt", Vector3(1, 2, 3)).transform();
    shake.XlinqTrans1 = &NewObject("At1", Vector3(4, 5, 6)).transform();
    shake.XlinqTrans2 = &NewObject("At2", Vector3(7, 8, 9)).transform();
    // The template is turned so that an unrotated copy proves the rotation is not taken over from
    // it.
    box.transform().SetRotation(Euler(0, 90, 0));
    shake.Boxel();
    shake.Xlinqner();
    std::vector<Vector3> boxes = PositionsTagged("Box", box), xlinqs = PositionsTagged("Xlinq", xlinq);
    for (const Ref<GameObject>& o : GameObject::FindGameObjectsWithTag("Box"))
        if (o.get() != &box) {
            // A quaternion and its negative are the same rotation, hence the absolute value; (1,
            // 0, 0, 0) is no rotation, w first.
            EXPECT_NEAR(std::abs(glm::dot(o->transform().rotation(), Quaternion(1, 0, 0, 0))), 1.f, 1e-6f);
        }
    // Comparing whole lists also fixes the number of copies: one from Boxel, two from Xlinqner, in
    // the order of their spawn points.
    EXPECT_EQ(boxes, std::vector<Vector3>{Vector3(1, 2, 3)});
    EXPECT_EQ(xlinqs, (std::vector<Vector3>{Vector3(4, 5, 0), Vector3(7, 8, 0)})) << "the depth is always 0";
}

}  // namespace
}  // namespace playertest
