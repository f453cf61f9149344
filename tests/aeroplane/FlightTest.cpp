// The aeroplane flight controller over a flat runway: the take-off roll, lift-off near the speed the
// lift equation gives, the climb, the control axes turning the body the right way only with airspeed,
// and the surfaces, gear and motor pitch following the state.
#include "tests/support/EngineTest.h"

#include "platform/aeroplane/AeroplaneTypes.h"
#include "platform/aeroplane/PlaneControlSurfaces.h"
#include "platform/aeroplane/PlaneEngineAudio.h"
#include "platform/aeroplane/PlaneLandingGear.h"
#include "platform/aeroplane/PlaneUserControl.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/World.h"
#include "platform/core/Transform.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace engine;

class FlightTest : public testsupport::EngineTest {
protected:
    FlightTest()
        : EngineTest({.registrations = {RegisterPhysicsTypes, RegisterInputTypes, RegisterAudioTypes, RegisterAeroplaneTypes},
                      .frameTime = kStepTime}) {}

    void SetUp() override {
        EngineTest::SetUp();
        GameObject& ground = NewObject("Runway", Vector3(0, -1, 0));
        ground.AddComponent<BoxCollider>()->size = Vector3(4000, 2, 4000);

        GameObject& go = NewObject("Plane", Vector3(0, 0.5f, 0));
        body = go.AddComponent<Rigidbody>().get();
        body->mass = 1000;
        body->angularDrag = 3;
        go.AddComponent<BoxCollider>()->size = Vector3(10, 1, 8);
        control = go.AddComponent<PlaneUserControl>().get();
        surfaces = go.AddComponent<PlaneControlSurfaces>().get();
        surfaces->elevator = Ref<Transform>(NewObject("Elevator", Vector3(0, 0.5f, -4), &go).transform());
        surfaces->leftAileron = Ref<Transform>(NewObject("Left Aileron", Vector3(-4, 0.5f, 0), &go).transform());
        audio = go.AddComponent<PlaneEngineAudio>().get();
        audio->engineSound = go.AddComponent<AudioSource>();
        audio->engineSound->loop = true;
        auto clip = std::make_unique<AudioClip>();
        clip->name = "Motor";
        clip->length = 2;
        audio->engineSound->clip = Ref<AudioClip>(clip.get());
        World::Current().KeepAsset(std::move(clip));
        audio->SetEnabled(false);  // enabled again with its source set, as a scene sets it first
        audio->SetEnabled(true);
        gear = go.AddComponent<PlaneLandingGear>().get();
        gear->gear = Ref<GameObject>(NewObject("Wheels", Vector3(0, 0, 0), &go));
    }
    void TearDown() override {
        for (const char* axis : {"Throttle", "Vertical", "Horizontal", "Yaw"}) InputFeed::ClearAxis(axis);
        EngineTest::TearDown();
    }
    Vector3 Position() const { return body->transform().position(); }

    Rigidbody* body = nullptr;
    PlaneUserControl* control = nullptr;
    PlaneControlSurfaces* surfaces = nullptr;
    PlaneEngineAudio* audio = nullptr;
    PlaneLandingGear* gear = nullptr;
};

TEST_F(FlightTest, FullThrottleRollsAlongTheRunwayLiftsOffNearThirtyAndClimbsSteadily) {
    Step(50);
    EXPECT_NEAR(Position().y, 0.5f, 0.05f);  // idle: it stays where it stands
    EXPECT_NEAR(control->airspeed, 0, 0.01f);
    const float idlePitch = audio->engineSound->pitch;
    EXPECT_NEAR(idlePitch, 0.6f, 0.01f);
    EXPECT_TRUE(audio->engineSound->isPlaying());

    InputFeed::SetAxis("Throttle", 1);
    float liftOffSpeed = 0;
    for (int i = 0; i < 50 * 30 && liftOffSpeed == 0; ++i) {
        Step();
        if (Position().y > 0.52f) liftOffSpeed = control->airspeed;
    }
    EXPECT_NEAR(liftOffSpeed, 30, 3);  // where 55 · 0.2 · s² = 1000 · 9.81
    EXPECT_GT(Position().z, 80);       // after a take-off roll straight ahead
    EXPECT_NEAR(Position().x, 0, 0.01f);
    EXPECT_TRUE(gear->down);

    // Climbing at a steady, moderate rate, the gear up, the motor high.
    Step(50 * 20);
    const float y0 = Position().y;
    Step(50 * 5);
    const float climbRate = (Position().y - y0) / 5;
    EXPECT_GT(y0, 30);
    EXPECT_GT(climbRate, 2);
    EXPECT_LT(climbRate, 15);
    EXPECT_GT(control->airspeed, 45);
    EXPECT_LT(control->airspeed, 62);
    EXPECT_FALSE(gear->down);
    EXPECT_FALSE(gear->gear->activeSelf());
    EXPECT_GT(audio->engineSound->pitch, 1.4f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FlightTest, ControlAxesTurnTheBodyOnlyWithAirspeedAndTheSurfacesFollow) {
    // Standing still, full deflection turns nothing (the surfaces move all the same).
    InputFeed::SetAxis("Vertical", 1);
    InputFeed::SetAxis("Horizontal", 1);
    Step(50);
    EXPECT_NEAR(body->transform().forward().y, 0, 1e-3f);
    EXPECT_NEAR(surfaces->elevatorAngle, 30, 1e-3f);
    EXPECT_NEAR(surfaces->aileronAngle, 30, 1e-3f);
    EXPECT_NEAR(surfaces->leftAileron->localEulerAngles().x, 30, 1e-2f);
    InputFeed::ClearAxis("Vertical");
    InputFeed::ClearAxis("Horizontal");

    // In flight: pitch up raises the nose, roll right lowers the right wing, yaw right turns right.
    InputFeed::SetAxis("Throttle", 1);
    Step(50 * 30);
    ASSERT_GT(Position().y, 10);
    struct Case {
        const char* axis;
        float value;
        bool (*turned)(const Transform&);
    };
    const Case cases[] = {
        {"Vertical", 1, [](const Transform& t) { return t.forward().y > 0.1f; }},
        {"Horizontal", 1, [](const Transform& t) { return t.right().y < -0.1f; }},
        {"Yaw", 1, [](const Transform& t) { return t.forward().x > 0.05f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        body->transform().SetRotation(identity);
        body->angularVelocity = Vector3(0);
        InputFeed::SetAxis(c.axis, c.value);
        Step(50);
        EXPECT_TRUE(c.turned(body->transform()));
        InputFeed::ClearAxis(c.axis);
    }
    // Disabled, the motor stops.
    audio->SetEnabled(false);
    EXPECT_FALSE(audio->engineSound->isPlaying());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
