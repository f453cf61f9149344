/*
 * Checks how a character moves, sounds and changes state when its components work together on one
 * object. Input turns the axes into a direction for the motor; the motor moves the object or its
 * body, feeds the animator and takes footsteps; the state controller follows the motor's walking
 * and can hold it still. Requests such as Move persist until replaced or stopped, so tests make
 * one call and then run frames to see its effect. Frames last an eighth of a second, which makes 8
 * frames one second in the sums below.
 */
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/CharacterInput.h"
#include "platform/character/CharacterMotor.h"
#include "platform/character/CharacterTypes.h"
#include "platform/character/StateCharacterController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SceneSupport.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/FieldPath.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace charactertest {
namespace {

using namespace engine;

constexpr float kDt = 0.125f;  // exact in binary, so step timing is exact
// Allowed error for positions, directions and speeds that come out of float arithmetic.
constexpr float kSlack = 1e-3f;

class CharacterTest : public testsupport::EngineTest {
protected:
    CharacterTest()
        : EngineTest({.registrations = {RegisterCoreTypes, RegisterCharacterTypes},
                      .keep = {TraceKind::Audio},
                      .frameTime = kDt}) {}
    void SetUp() override {
        EngineTest::SetUp();
        sam = GameObject::Create("Sam");
    }
    // Makes a short named clip. The Ref is taken before the unique_ptr is moved into the world,
    // which owns the clip from then on; afterwards the local pointer is empty.
    Ref<AudioClip> Clip(const std::string& name) {
        auto clip = std::make_unique<AudioClip>();
        clip->name = name;
        clip->length = 0.1f;
        Ref<AudioClip> ref(clip.get());
        World::Current().KeepAsset(std::move(clip));
        return ref;
    }
    // Writes the state through its reflected field, the way outside code sets it by name, so the
    // change event is raised as it is by the SetState method.
    void SetState(StateCharacterController& c, int value) { WriteFieldPath(c, "state", value); }

    Ref<GameObject> sam;
    // A reference to the live trace list, so sounds started later show up here without asking
    // again.
    std::vector<std::string>& sounds = Traced(TraceKind::Audio);
};

TEST_F(CharacterTest, TheMotorWalksTurnsAndSetsTheWalkAnimationPace) {
    Ref<Animator> animator = sam->AddComponent<Animator>();
    Ref<CharacterMotor> motor = sam->AddComponent<CharacterMotor>();
    motor->moveSpeedMultiplier = 1.5f;
    motor->animSpeedMultiplier = 0.89f;

    // (3, 7, 4) becomes (3, 0, 4), of length 5, and so (0.6, 0, 0.8). At 6 units per second that
    // is 3.6 along x and 4.8 along z after one second.
    motor->Move(Vector3(3, 7, 4));  // height dropped, clamped to length 1
    EXPECT_LT(Distance(motor->move, Vector3(0.6f, 0, 0.8f)), kSlack);
    Frames(8);  // 1 s at 4 x 1.5 units per second
    EXPECT_LT(Distance(sam->transform().position(), Vector3(3.6f, 0, 4.8f)), kSlack);
    EXPECT_LT(Distance(sam->transform().forward(), Vector3(0.6f, 0, 0.8f)), kSlack);
    EXPECT_EQ(animator->GetFloat("Forward"), 1);
    EXPECT_EQ(animator->speed, 0.89f);

    motor->Move(Vector3(-0.5f, 0, 0));  // half pace, turning at most 720 degrees a second
    Frames(1);
    // The turn needed is about 127 degrees. One frame allows 720 x 0.125 = 90, so the second frame
    // finishes the remaining 37.
    EXPECT_NEAR(Angle(sam->transform().forward(), Vector3(0.6f, 0, 0.8f)), 90, 0.1f);
    Frames(1);
    EXPECT_LT(Distance(sam->transform().forward(), Vector3(-1, 0, 0)), kSlack);
    // "Forward" carries the length of the move, here half, and not the speed in units.
    EXPECT_EQ(animator->GetFloat("Forward"), 0.5f);

    motor->Stop();
    const Vector3 stopped = sam->transform().position();
    Frames(2);
    EXPECT_EQ(sam->transform().position(), stopped);
    EXPECT_FALSE(motor->isWalking());
    EXPECT_EQ(animator->GetFloat("Forward"), 0);
    // The walking pace multiplier applies while walking; standing still puts the animator back to
    // normal speed.
    EXPECT_EQ(animator->speed, 1);
}

TEST_F(CharacterTest, FootstepsSoundEveryIntervalWhileWalkingWithTheSwitchOn) {
    Ref<AudioSource> source = sam->AddComponent<AudioSource>();
    Ref<CharacterMotor> motor = sam->AddComponent<CharacterMotor>();
    motor->footstepInterval = 0.5f;
    motor->footstepClips = {Clip("Step1"), Clip("Step2")};

    motor->Move(Vector3(0, 0, 1));
    Frames(16);  // 2 s
    ASSERT_EQ(sounds.size(), 4u);
    // Either clip is accepted, because the test does not fix which one a step picks.
    for (const std::string& s : sounds) EXPECT_TRUE(s == "Sam plays Step1" || s == "Sam plays Step2") << s;
    EXPECT_EQ(motor->footstepCount, 4);

    // Standing still restarts the interval: 0.375 s of walking after a pause sounds nothing.
    motor->Stop();
    // This frame passes with the character standing, which is what restarts the interval.
    Frames(1);
    motor->Move(Vector3(0, 0, 1));
    // Three frames make 0.375 s, short of the 0.5 s interval; the fourth completes it and the
    // fifth sound comes.
    Frames(3);
    EXPECT_EQ(sounds.size(), 4u);
    Frames(1);
    EXPECT_EQ(sounds.size(), 5u);

    // The switch silences the steps; switched on again, they come back one interval later.
    motor->footstepSounds = false;
    // One second would hold two steps if the switch were on.
    Frames(8);
    EXPECT_EQ(sounds.size(), 5u);
    motor->footstepSounds = true;
    Frames(4);
    EXPECT_EQ(sounds.size(), 6u);

    // Without a source the steps are silent but still taken.
    Destroy(*source);
    Frames(4);
    EXPECT_EQ(sounds.size(), 6u);
    // Four steps at first, one after the pause, one after the switch came back and one without a
    // source make 7. The silenced second added none, so the switch stops the counting too, while a
    // missing source does not.
    EXPECT_EQ(motor->footstepCount, 7);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CharacterTest, WithABodyTheMotorSetsItsVelocityUnlessItIsKinematic) {
    Ref<Rigidbody> body = sam->AddComponent<Rigidbody>();
    // Without gravity the vertical speed changes through jumps alone, so it can be compared
    // exactly with jumpPower.
    body->useGravity = false;
    Ref<CharacterMotor> motor = sam->AddComponent<CharacterMotor>();
    motor->moveSpeedMultiplier = 1.59f;

    motor->Move(Vector3(1, 0, 0));
    Frames(9);
    EXPECT_NEAR(body->velocity.x, 4 * 1.59f, kSlack);
    // Nine frames are 1.125 s, but the body need only have covered 0.9 s of travel at 6.36 units
    // per second, which leaves room for a late start.
    EXPECT_GT(sam->transform().position().x, 4 * 1.59f * 0.9f);
    motor->Jump();
    EXPECT_EQ(body->velocity.y, motor->jumpPower);
    motor->Jump();  // already in the air
    EXPECT_EQ(body->velocity.y, motor->jumpPower);
    body->velocity.y = 0;

    // Disabling the motor stops the body it drove.
    motor->SetEnabled(false);
    // Checked before any frame runs: disabling clears the velocity at once, otherwise the body
    // would keep drifting with no motor to stop it.
    EXPECT_EQ(body->velocity, Vector3(0));
    const Vector3 held = sam->transform().position();
    Frames(4);
    EXPECT_LT(Distance(sam->transform().position(), held), kSlack);

    // A kinematic body is held by code: the motor neither moves nor turns it, nor jumps.
    motor->SetEnabled(true);
    body->isKinematic = true;
    const Quaternion facing = sam->transform().rotation();
    // The character faces +x from its earlier walk, so a motor that still turned it towards -z
    // would show up in the angle check.
    motor->Move(Vector3(0, 0, -1));
    motor->Jump();
    Frames(4);
    EXPECT_LT(Distance(sam->transform().position(), held), kSlack);
    EXPECT_LT(Angle(sam->transform().rotation(), facing), 0.01f);
    EXPECT_EQ(body->velocity.y, 0);
    EXPECT_FALSE(motor->isWalking());
}

TEST_F(CharacterTest, InputDrivesTheMotorRelativeToTheMainCameraUntilDisabled) {
    Ref<GameObject> camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    // The downward tilt must not shorten the move: the first case expects a full-length (1, 0, 0),
    // flat on the ground.
    camera->transform().SetEulerAngles(Vector3(30, 90, 0));  // looking down along +x
    Ref<CharacterInput> input = sam->AddComponent<CharacterInput>();
    Ref<CharacterMotor> motor = sam->AddComponent<CharacterMotor>();

    struct Case {
        float h, v;
        bool cameraRelative;
        Vector3 move;
    };
    // Looking along +x, forward on the stick means +x and right means -z. With cameraRelative off
    // the axes map straight to world x and z, and (1, 1) is scaled down to 0.7071 each.
    const Case cases[] = {
        {0, 1, true, {1, 0, 0}},
        {1, 0, true, {0, 0, -1}},
        {0, 1, false, {0, 0, 1}},
        {1, 1, false, {0.7071f, 0, 0.7071f}},  // clamped to length 1
    };
    for (const Case& c : cases) {
        input->cameraRelative = c.cameraRelative;
        InputFeed::SetAxis("Horizontal", c.h);
        InputFeed::SetAxis("Vertical", c.v);
        Frames(1);
        EXPECT_LT(Distance(motor->move, c.move), kSlack) << c.h << " " << c.v << " " << c.cameraRelative;
        EXPECT_LT(Distance(input->move, c.move), kSlack);
    }

    // Control taken away: Sam stays where he is whatever the axes say.
    input->SetEnabled(false);
    // Disabling the input clears the motor's move immediately; since a move persists, the
    // character would otherwise walk on.
    EXPECT_EQ(motor->move, Vector3(0));
    Frames(1);
    const Vector3 held = sam->transform().position();
    Frames(4);
    EXPECT_EQ(sam->transform().position(), held);
    input->SetEnabled(true);
    // The axes still hold the last case's values, so enabling the input is enough to set him
    // walking again.
    Frames(2);
    EXPECT_GT(Distance(sam->transform().position(), held), 0.5f);
}

TEST_F(CharacterTest, TheJumpKeyMakesTheMotorJump) {
    Ref<Rigidbody> body = sam->AddComponent<Rigidbody>();
    body->useGravity = false;
    sam->AddComponent<CharacterInput>();
    Ref<CharacterMotor> motor = sam->AddComponent<CharacterMotor>();
    InputFeed::KeyDown(KeyCode::Space);
    Frames(1);
    EXPECT_EQ(body->velocity.y, motor->jumpPower);
}

TEST_F(CharacterTest, SettingTheStateRaisesTheStateChangeEventEveryTime) {
    Ref<StateCharacterController> states = sam->AddComponent<StateCharacterController>();
    std::vector<int> reported;
    // The listener writes to `reported` by reference, so it is valid as long as this local list
    // lives.
    states->stateChanged += Event<int>::Listener::FromFunction([&](int s) { reported.push_back(s); });

    SetState(*states, 10);
    SetState(*states, 10);
    states->SetState(0);
    // Setting 10 twice reports it twice: the event marks each assignment, not just a change of
    // value.
    EXPECT_EQ(reported, (std::vector<int>{10, 10, 0}));
    EXPECT_EQ(states->state, 0);
}

TEST_F(CharacterTest, TheStateFollowsLocomotionAndDeathHoldsTheCharacter) {
    Ref<CharacterMotor> motor = sam->AddComponent<CharacterMotor>();
    Ref<StateCharacterController> states = sam->AddComponent<StateCharacterController>();
    std::vector<int> reported;
    states->stateChanged += Event<int>::Listener::FromFunction([&](int s) { reported.push_back(s); });

    Frames(2);
    EXPECT_TRUE(reported.empty());  // idle from the start: no change
    motor->Move(Vector3(0, 0, 1));
    Frames(3);
    motor->Stop();
    Frames(2);
    // Three walking frames give a single 1 and two idle frames a single 0: following the motor
    // reports changes, unlike forcing a state.
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));

    // Dead: the character stands still and the state holds, walking or not.
    states->SetState(StateCharacterController::kDeath);
    // The move is accepted but held back by death. It is not forgotten, which is why the character
    // walks after SetState(0) with no second Move.
    motor->Move(Vector3(0, 0, 1));
    const Vector3 fallen = sam->transform().position();
    Frames(4);
    EXPECT_EQ(sam->transform().position(), fallen);
    EXPECT_EQ(states->state, 10);

    // Forced back to idle it walks again; a disabled controller holds its state.
    states->SetState(0);
    Frames(2);
    EXPECT_GT(sam->transform().position().z, fallen.z);
    EXPECT_EQ(states->state, 1);
    states->SetEnabled(false);
    motor->Stop();
    Frames(2);
    EXPECT_EQ(states->state, 1);
    // 10 and 0 were forced, and the last 1 came from the walk that resumed. Stopping while the
    // controller was disabled added nothing.
    EXPECT_EQ(reported, (std::vector<int>{1, 0, 10, 0, 1}));

    // A state the controller does not know holds until another is forced.
    states->SetEnabled(true);
    states->SetState(5);
    // The motor is stopped, so following it would give 0; staying at 5 shows that an unknown state
    // is not overwritten.
    Frames(2);
    EXPECT_EQ(states->state, 5);
}

TEST_F(CharacterTest, OneMainPlayerPerRun) {
    Ref<StateCharacterController> a = sam->AddComponent<StateCharacterController>();
    Ref<StateCharacterController> b = GameObject::Create("Other")->AddComponent<StateCharacterController>();
    EXPECT_FALSE(StateCharacterController::MainPlayer());
    a->SetAsMainPlayer();
    // Naming a second main player takes the role from the first and clears its flag, so at most
    // one holds it.
    b->SetAsMainPlayer();
    EXPECT_EQ(StateCharacterController::MainPlayer().get(), b.get());
    EXPECT_FALSE(a->isMainPlayer);
    EXPECT_TRUE(b->isMainPlayer);

    // The main player belongs to a run: beginning a new one leaves none until a controller claims
    // the role again.
    World::Current().BeginRun();
    EXPECT_FALSE(StateCharacterController::MainPlayer());
}

// The fields scenes set, read by the scene reader: the state is set without an event.
TEST_F(CharacterTest, SceneFilesSetTheControllerFields) {
    std::string error;
    ASSERT_TRUE(testsupport::AttachScene(R"({
      "assets": { "clips": { "Step1": { "length": 0.3 } } },
      "objects": [ { "name": "ThirdPersonController", "components": [
        { "type": "AudioSource" },
        { "type": "CharacterInput" },
        { "type": "CharacterMotor", "moveSpeedMultiplier": 1.36, "animSpeedMultiplier": 0.82,
          "footstepInterval": 0.44, "footstepSounds": false, "footstepClips": ["$Step1"] },
        { "type": "StateCharacterController", "state": 10 } ] } ] })",
                                         error))
        << error;

    GameObject& go = *World::Current().Find("ThirdPersonController");
    CharacterMotor& motor = *go.GetComponent<CharacterMotor>();
    EXPECT_EQ(motor.moveSpeedMultiplier, 1.36f);
    EXPECT_EQ(motor.animSpeedMultiplier, 0.82f);
    EXPECT_EQ(motor.footstepInterval, 0.44f);
    EXPECT_FALSE(motor.footstepSounds);
    // Checked before indexing: an unresolved "$Step1" must fail here and not at the access below.
    ASSERT_EQ(motor.footstepClips.size(), 1u);
    EXPECT_EQ(motor.footstepClips[0]->name, "Step1");
    EXPECT_TRUE(go.GetComponent<CharacterInput>());
    // State 10 from the file counts as dead right after loading, without a SetState call.
    EXPECT_TRUE(go.GetComponent<StateCharacterController>()->isDead());
}

}  // namespace
}  // namespace charactertest
