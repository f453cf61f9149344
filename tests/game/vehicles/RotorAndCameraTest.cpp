/*
 * These tests drive the helicopter's rotor script and the chase camera through simulated keys,
 * wheel and mouse axes, one 0.02 s physics step per frame, and compare the resulting transforms
 * with angles and points worked out by hand. Each fixture builds its scene in SetUp, and a test
 * then changes fields or feeds input before it calls Step, because the scripts react during the
 * step. The camera depends on the creation order: the tagged drone has to exist before the camera
 * looks for it. Rotations are compared through a shared helper that ignores the sign of the
 * quaternion.
 */
#include "VehiclesTestSupport.h"

#include "game/vehicles/CameraScript.h"
#include "platform/input/InputTracking.h"
#include "game/vehicles/ElisaScript.h"
#include "game/vehicles/HeliMovementScript.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace vehicletest {
namespace {

// A quaternion and its negative describe the same rotation, hence the absolute value. The dot
// product is the cosine of half the angle between the two, so a tolerance of 1e-5 admits about
// half a degree.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, const char* what) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.f, 1e-5f) << what;
}

class RotorTest : public VehiclesTest {
protected:
    void SetUp() override {
        VehiclesTest::SetUp();
        GameObject& heli = NewObject("Helic");
        heli.transform().SetRotation(Euler(10, 30, 0));
        rotor = heli.AddComponent<ElisaScript>().get();
        for (int i = 0; i < 2; ++i) {
            main[i] = &NewObject("Blade" + std::to_string(i), &heli);
            tail[i] = &NewObject("Tail" + std::to_string(i), &heli);
            rotor->elisa.emplace_back(main[i]);
            rotor->back_elisa.emplace_back(tail[i]);
        }
        rotor->elisaAngle = 5;
        rotor->spinDifference = true;
        // The expected blade angles use the raw components q.y and q.z as degrees, so q.y, about
        // 0.26 here, counts as 0.26 degrees and not as the 30 degrees of the heading.
        q = heli.transform().rotation();
    }
    ElisaScript* rotor = nullptr;
    GameObject* main[2] = {};
    GameObject* tail[2] = {};
    Quaternion q{1, 0, 0, 0};
};

TEST_F(RotorTest, BladesSpinWithOddBladesAQuarterTurnApart) {
    Step(1);  // idle: 1000 degrees per second for 0.02 s
    EXPECT_FLOAT_EQ(rotor->rotationSpeed, 1000.f);
    EXPECT_NEAR(rotor->currentYRotation, 20.f, 1e-4f);
    ExpectSameRotation(main[0]->transform().localRotation(), Euler(5, 20, q.z), "main 0");
    ExpectSameRotation(main[1]->transform().localRotation(), Euler(5, 110, q.z), "main 1");
    ExpectSameRotation(tail[0]->transform().localRotation(), Euler(20, q.y, q.z), "tail 0");
    ExpectSameRotation(tail[1]->transform().localRotation(), Euler(110, q.y, q.z), "tail 1");

    // The spin goes on from 20 to 40 degrees, and without the offset the odd blade stands at 40
    // instead of 130.
    rotor->spinDifference = false;
    Step(1);
    ExpectSameRotation(main[1]->transform().localRotation(), Euler(5, 40, q.z), "no offset");
}

TEST_F(RotorTest, MovementKeysSpinFaster) {
    struct Case {
        KeyCode key;
        float speed;
    };
    const Case cases[] = {{KeyCode::W, 2000}, {KeyCode::S, 2000}, {KeyCode::A, 2000}, {KeyCode::D, 2000},
                          {KeyCode::I, 2000}, {KeyCode::K, 2000}, {KeyCode::J, 1000}, {KeyCode::L, 1000}};
    for (const Case& c : cases) {
        Hold({c.key});
        Step(1);
        EXPECT_FLOAT_EQ(rotor->rotationSpeed, c.speed) << KeyName(c.key);
        // The key is released and a step run before the next case, so that no key held over from
        // this one can raise the next speed.
        Release({c.key});
        Step(1);
    }
}

// The main list has two blades and the tail list one. The second main blade is already turned when
// the missing tail entry is reached, and the failure ends up in errors.
TEST_F(RotorTest, ShortTailListStopsWithAnErrorNotACrash) {
    rotor->back_elisa.pop_back();
    Step(1);
    ExpectSameRotation(main[1]->transform().localRotation(), Euler(5, 110, q.z), "main blades before the fault");
    EXPECT_FALSE(errors.empty());
}

class ChaseCameraTest : public VehiclesTest {
protected:
    void SetUp() override {
        VehiclesTest::SetUp();
        drone = &NewObject("Helic");
        drone->SetTag("Player");
        Rigidbody& body = *drone->AddComponent<Rigidbody>();
        body.useGravity = false;
        // A kinematic body without gravity is not moved by forces, so the drone stays at the
        // origin and camera positions can be checked as plain offsets from it.
        body.isKinematic = true;
        flight = drone->AddComponent<HeliMovementScript>().get();
        flight->heliObject = &drone->transform();
        camera = NewObject("Mardcamera").AddComponent<CameraScript>().get();
    }
    Vector3 CameraPosition() const { return camera->transform().position(); }
    GameObject* drone = nullptr;
    HeliMovementScript* flight = nullptr;
    CameraScript* camera = nullptr;
};

TEST_F(ChaseCameraTest, CreationFindsThePlayerAndSwitchesTheGyroOn) {
    EXPECT_EQ(camera->ourDrone.get(), drone);
    EXPECT_TRUE(Input::gyro().enabled);
}

TEST_F(ChaseCameraTest, HeadTrackingIsRecentredAtCreationAndOnU) {
    EXPECT_EQ(InputTracking::recenterCount(), 1);
    Hold({KeyCode::U});
    // Two steps with the key down must count once, which takes the count from 1 after creation to
    // 2.
    Step(2);  // held: one press
    Release({KeyCode::U});
    Step(1);
    EXPECT_EQ(InputTracking::recenterCount(), 2);
}

TEST_F(ChaseCameraTest, FollowsBehindAndLooksAlongTheHeading) {
    // Both the wanted and the current heading are set, so the drone has no turn left to make and
    // the follow point stands still while the camera closes in.
    flight->wantedYRotation = flight->currentYRotation = 90;
    Step(1);
    const Vector3 first = CameraPosition();
    EXPECT_GT(glm::length(first), 0.f);
    EXPECT_LT(glm::length(first), glm::length(Vector3(-4, 2, 0))) << "springs towards the point, not onto it";
    Step(100);
    const Vector3 p = CameraPosition();
    EXPECT_NEAR(p.x, -4, 1e-3f);  // (0, 2, -4) behind a body turned to face +x
    EXPECT_NEAR(p.y, 2, 1e-3f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
    ExpectSameRotation(camera->transform().rotation(), Euler(14, 90, 0), "chase view");
}

TEST_F(ChaseCameraTest, ScrollWheelZoomsTheFollowPoint) {
    // One notch adds 1 to z and takes 0.5 from y, which moves the follow point from (0, 2, -4) to
    // (0, 1.5, -3).
    InputFeed::Wheel(1);
    Step(1);
    EXPECT_FLOAT_EQ(camera->zScrollValue, 1.f);
    EXPECT_FLOAT_EQ(camera->yScrollValue, -0.5f);
    Step(100);
    EXPECT_FLOAT_EQ(camera->zScrollValue, 1.f) << "the wheel counts in the frame it turned only";
    const Vector3 p = CameraPosition();
    EXPECT_NEAR(p.y, 1.5f, 1e-3f);
    EXPECT_NEAR(p.z, -3.f, 1e-3f);
}

TEST_F(ChaseCameraTest, FreeLookAddsMouseAnglesInTheChaseFrame) {
    camera->freeMouseMovement = true;
    flight->wantedYRotation = flight->currentYRotation = 45;
    InputFeed::SetAxis("Mouse X", 1);
    InputFeed::SetAxis("Mouse Y", 0.5f);
    // Ten steps add up to 1 x 0.02 x 100 x 10 = 20 degrees of yaw and -10 of pitch. The current
    // angles trail these wanted ones, so the rotation is checked against the current values.
    Step(10);
    EXPECT_FLOAT_EQ(camera->mouseYwanted, 20.f);   // +1 x 0.02 x 100 per step
    EXPECT_FLOAT_EQ(camera->mouseXwanted, -10.f);  // -0.5 x 0.02 x 100 per step
    EXPECT_GT(camera->currentYPos, 0.f);
    EXPECT_LT(camera->currentYPos, 20.f);
    ExpectSameRotation(camera->transform().rotation(),
                       Euler(14, 45, 0) * Euler(camera->currentXPos, camera->currentYPos, 0), "free look");
}

}  // namespace
}  // namespace vehicletest
