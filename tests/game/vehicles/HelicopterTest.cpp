/*
 * Checks how a Helicopter moves Sam between walking and flying, and what its trigger volume does
 * for different values of trgNumber. The tests call the button methods directly: func3 and func4
 * for the cabin, with a wait, and Jet_Mutq and Jet_Yelq for the ride on which Sam stays visible.
 * ExpectOnFoot and ExpectFlyingControls hold what the two ways have in common. The boarding tests
 * run one frame first, so that the Helicopter's own first-frame switching is over before they
 * begin. TriggerRoleTest reuses the rig but sends a separate collider into the volume, while Sam
 * stays far away.
 */
#include "VehiclesTestSupport.h"

#include "game/story/Mission_Script.h"
#include "game/vehicles/CameraScript.h"
#include "game/vehicles/ElisaScript.h"
#include "game/vehicles/HeliMovementScript.h"
#include "game/vehicles/Helicopter.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/cars/FollowCamera.h"
#include "platform/character/CharacterInput.h"
#include "platform/character/CharacterMotor.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/vcam/CameraBrain.h"

#include <cmath>

namespace vehicletest {
namespace {

// The boarding rig of a scene: the flying object with its seat, Sam, the on-foot camera, the
// controls and the prompt, all wired to one Helicopter on a trigger volume at (100, 0, 0).
class HelicopterTest : public VehiclesTest {
protected:
    void SetUp() override {
        VehiclesTest::SetUp();
        helic = &NewObject("Helic");
        Rigidbody& body = *helic->AddComponent<Rigidbody>();
        // A kinematic body ignores forces, so Helic stays exactly where a test puts it even while
        // the flight script is on.
        body.isKinematic = true;
        body.useGravity = false;
        // Added after the Rigidbody because the script takes its body at creation. There is no
        // "heli_sound" child here; that gives a log line, not an error, so the checks for empty
        // `errors` still hold.
        flight = helic->AddComponent<HeliMovementScript>().get();
        flight->heliObject = &helic->transform();
        rotor = helic->AddComponent<ElisaScript>().get();
        seat = &NewObject("Seat", helic);
        // The offset and the 30 degree turn make the seat differ from Helic's own origin, so a Sam
        // placed at the wrong one of the two fails the comparisons.
        seat->transform().SetLocalPosition({0, 1, 0.5f});
        seat->transform().SetLocalRotation(Euler(0, 30, 0));

        sam = &NewObject("Sam");
        sam->SetTag("dambul");
        // Sam carries the tag the volume reacts to, so he starts 120 units away from it and sends
        // no reports of his own.
        sam->transform().SetPosition({-20, 0, 0});
        samAnimator = sam->AddComponent<Animator>().get();
        samBody = sam->AddComponent<Rigidbody>().get();
        samBody->useGravity = false;
        samCapsule = sam->AddComponent<CapsuleCollider>().get();
        sam->AddComponent<CharacterInput>();
        motor = sam->AddComponent<CharacterMotor>().get();

        mardcamera = &NewObject("Mardcamera");
        follow = mardcamera->AddComponent<FollowCamera>().get();
        brain = mardcamera->AddComponent<CameraBrain>().get();
        // On foot the follow camera is on and the other two components are off. Jet_Mutq swaps
        // FollowCamera for CameraBrain, while the cabin way turns CameraScript on.
        brain->SetEnabled(false);
        chase = mardcamera->AddComponent<CameraScript>().get();
        chase->SetEnabled(false);
        chase->ourDrone = helic;

        story = NewObject("Story").AddComponent<Mission_Script>().get();
        story->SetEnabled(false);  // only its boarding call-back is used here
        roof = &NewObject("Roof");
        story->roofObstacles = roof;
        // Together with the active roof this makes the story's call-back visible: the first
        // boarding must clear the flag and hide the roof.
        story->_isFirstTimeEquipJet = true;

        trigger = &NewObject("HeliTrigger");
        trigger->transform().SetPosition({100, 0, 0});
        trigger->AddComponent<BoxCollider>()->isTrigger = true;
        heli = trigger->AddComponent<Helicopter>().get();
        // The chained assignments give the Helicopter and the fixture the same object. The
        // fixture's pointer keeps the original even when the Helicopter replaces its own
        // reference, as Jet_Yelq does with Samol.
        heli->Door = door = &NewObject("Door");
        heli->Helic = helic;
        heli->Heliccam = heliccam = &NewObject("Heliccam");
        heli->Helicsound = helicsound = &NewObject("Helicsound");
        heli->Mard = sam;
        heli->Mardbuttons = mardbuttons = &NewObject("Mardbuttons");
        heli->Mardcamera = mardcamera;
        heli->helnel = helnel = &NewObject("helnel");
        heli->jump = jump = &NewObject("jump");
        heli->kardinatfiqsich = seat;
        heli->Samol = samol = &NewObject("Samol");
        samol->SetTag("Player");
        heli->EmptyObject = empty = &NewObject("EmptyObject");
        // Tagged like Samol, because it takes Samol's place after a ride and the next boarding
        // then clears its tag.
        empty->SetTag("Player");
        heli->mut_bac = doorAnimator = NewObject("CabinDoor").AddComponent<Animator>().get();
        heli->cam_cinem = cinema = &NewObject("CamCinem");
        cinema->SetActive(false);
        heli->missionScript = story;
        heliccam->SetActive(false);
    }

    // Sam on foot: the on-foot objects and components, the flying ones off.
    void ExpectOnFoot() {
        // Camera components are not checked here, since the two ways out differ: func4 leaves
        // CameraScript on, while Jet_Yelq switches FollowCamera and CameraBrain back.
        EXPECT_TRUE(sam->activeSelf());
        EXPECT_TRUE(mardbuttons->activeSelf());
        EXPECT_TRUE(mardcamera->activeSelf());
        EXPECT_TRUE(jump->activeSelf());
        EXPECT_FALSE(helnel->activeSelf());
        EXPECT_FALSE(heliccam->activeSelf());
        EXPECT_FALSE(helicsound->activeSelf());
        EXPECT_FALSE(flight->enabled());
        EXPECT_FALSE(rotor->enabled());
        EXPECT_EQ(samAnimator->state(), "Grounded");
    }
    // What both boardings share. Whether Sam is active is left to the caller, as func3 hides him
    // and Jet_Mutq does not.
    void ExpectFlyingControls() {
        EXPECT_TRUE(flight->enabled());
        EXPECT_TRUE(rotor->enabled());
        EXPECT_TRUE(helicsound->activeSelf());
        EXPECT_FALSE(mardbuttons->activeSelf());
        EXPECT_TRUE(helnel->activeSelf());
        EXPECT_FALSE(jump->activeSelf());
    }

    // Plain pointers to scene objects, filled anew by SetUp for each test and not owned by the
    // fixture.
    GameObject *helic = nullptr, *seat = nullptr, *sam = nullptr, *mardcamera = nullptr, *roof = nullptr;
    GameObject *trigger = nullptr, *door = nullptr, *heliccam = nullptr, *helicsound = nullptr;
    GameObject *mardbuttons = nullptr, *helnel = nullptr, *jump = nullptr, *samol = nullptr, *empty = nullptr;
    GameObject* cinema = nullptr;
    HeliMovementScript* flight = nullptr;
    ElisaScript* rotor = nullptr;
    Animator *samAnimator = nullptr, *doorAnimator = nullptr;
    Rigidbody* samBody = nullptr;
    CapsuleCollider* samCapsule = nullptr;
    CharacterMotor* motor = nullptr;
    FollowCamera* follow = nullptr;
    CameraBrain* brain = nullptr;
    CameraScript* chase = nullptr;
    Mission_Script* story = nullptr;
    Helicopter* heli = nullptr;
};

TEST_F(HelicopterTest, FirstFrameHidesThePromptAndGroundsTheVehicle) {
    // Switched on by hand, so that finding them off after one frame proves that the frame did it.
    door->SetActive(true);
    helnel->SetActive(true);
    Step(1);
    EXPECT_FALSE(door->activeSelf());
    EXPECT_FALSE(flight->enabled());
    EXPECT_FALSE(rotor->enabled());
    EXPECT_FALSE(helicsound->activeSelf());
    EXPECT_FALSE(helnel->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HelicopterTest, CabinBoardingWaitsForTheDoorThenSwapsToFlying) {
    Step(1);
    Time::timeScale = 0.5f;  // the door delay is game time: 0.7 s take 1.4 s of frames
    heli->func3();
    // The door animation starts within the call itself; only the swap to flying waits.
    EXPECT_EQ(doorAnimator->state(), "Mtecucich 0");
    // A wait in real time would end after 35 frames, so Sam still standing here after 65 shows
    // that the delay follows timeScale.
    Step(65);  // 1.3 s real, 0.65 s game
    EXPECT_TRUE(sam->activeSelf());
    EXPECT_FALSE(flight->enabled());
    // Now 70 frames have passed: 70 x 0.02 x 0.5 = 0.7 s of game time, the end of the delay.
    Step(5);
    EXPECT_TRUE(cinema->activeSelf());
    ExpectFlyingControls();
    EXPECT_TRUE(heliccam->activeSelf());
    EXPECT_FALSE(sam->activeSelf()) << "Sam disappears into the cabin";
    EXPECT_TRUE(chase->enabled());
    EXPECT_FALSE(roof->activeSelf()) << "the story heard of the first boarding";
    EXPECT_FALSE(story->_isFirstTimeEquipJet);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HelicopterTest, LeavingTheCabinPutsSamAtTheSeatOnFoot) {
    Step(1);
    // Puts Sam in the cabin without the door wait of func3, so func4 can follow with no frames in
    // between.
    heli->func5();
    // Moved after boarding, so Sam has to come out where the seat is now, at (40, 13, -2.5) with
    // Helic unturned, and not where he got in.
    helic->transform().SetPosition({40, 12, -3});
    motor->moveSpeedMultiplier = 0.5f;  // as crouching leaves it
    motor->animSpeedMultiplier = 0.5f;
    heli->func4();
    // Leaving waits as well: after 34 frames (0.68 s) Sam is still hidden, and after 36 (0.72 s)
    // he is out.
    Step(34);
    EXPECT_FALSE(sam->activeSelf());
    Step(2);
    ExpectOnFoot();
    EXPECT_FALSE(cinema->activeSelf());
    const Vector3 p = sam->transform().position(), s = seat->transform().position();
    EXPECT_NEAR(glm::distance(p, s), 0.f, 1e-4f);
    // Leaving writes fixed walking values, whatever the multipliers were before; the 0.5 set above
    // is not kept.
    EXPECT_FLOAT_EQ(motor->moveSpeedMultiplier, 1.59f);
    EXPECT_FLOAT_EQ(motor->animSpeedMultiplier, 0.89f);
    EXPECT_TRUE(chase->enabled()) << "leaving the cabin keeps the chase camera on";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HelicopterTest, CabinWorksWithoutTheCinemaCamera) {
    heli->cam_cinem = nullptr;
    Step(1);
    heli->func3();
    heli->func3();  // a second press within the delay runs the same writes again
    // 40 frames are 0.8 s, past the end of both waits, as the two calls were made in the same
    // frame.
    Step(40);
    ExpectFlyingControls();
    heli->func4();
    Step(40);
    ExpectOnFoot();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HelicopterTest, StrapOnRideAndBack) {
    Step(1);
    // This boarding has no delay, so its results are checked before another frame runs.
    heli->Jet_Mutq();
    EXPECT_EQ(samol->tag(), "Untagged");
    EXPECT_EQ(sam->transform().parent(), &seat->transform());
    // With a kinematic body and the capsule off, physics can neither pull Sam from the seat nor
    // push him against the vehicle; his parent alone moves him.
    EXPECT_TRUE(samBody->isKinematic);
    EXPECT_NEAR(glm::distance(sam->transform().position(), seat->transform().position()), 0.f, 1e-4f);
    // Two rotations are equal when the dot product of their quaternions is 1 or -1, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(glm::dot(sam->transform().rotation(), seat->transform().rotation())), 1.f, 1e-5f);
    EXPECT_EQ(samAnimator->state(), "Flying");
    EXPECT_FALSE(samCapsule->enabled());
    ExpectFlyingControls();
    EXPECT_TRUE(sam->activeSelf()) << "Sam stays visible on the jetpack";
    EXPECT_FALSE(follow->enabled());
    EXPECT_TRUE(brain->enabled());

    // Sam rides along with the flying object.
    helic->transform().SetPosition({5, 30, 5});
    // Several steps give a body that still moved by itself time to drift away from the seat.
    Step(5);
    EXPECT_NEAR(glm::distance(sam->transform().position(), seat->transform().position()), 0.f, 1e-3f);

    heli->Jet_Yelq();
    EXPECT_EQ(heli->Samol.get(), empty) << "the cleared Samol is not touched again";
    EXPECT_TRUE(follow->enabled());
    EXPECT_FALSE(brain->enabled());
    EXPECT_EQ(sam->transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(sam->transform().position(), seat->transform().position()), 0.f, 1e-3f)
        << "world position kept";
    // Unlike the position, the rotation is not kept: the seat's 30 degrees are reset to no turn.
    EXPECT_NEAR(std::abs(glm::dot(sam->transform().rotation(), identity)), 1.f, 1e-6f);
    EXPECT_FALSE(samBody->isKinematic);
    EXPECT_TRUE(samCapsule->enabled());
    ExpectOnFoot();

    heli->Jet_Mutq();  // the second ride clears the replacement's tag
    EXPECT_EQ(empty->tag(), "Untagged");
    EXPECT_EQ(samol->tag(), "Untagged");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HelicopterTest, SamolRetaggedDuringTheRideIsKept) {
    Step(1);
    heli->Jet_Mutq();
    // Landing goes by the tag Samol has at that moment, not by whether a ride took place. With
    // "Player" back on it, EmptyObject is not put in its place.
    samol->SetTag("Player");
    heli->Jet_Yelq();
    EXPECT_EQ(heli->Samol.get(), samol);
}

TEST_F(HelicopterTest, BackOnFootWhenAlreadyOnFootFacesPlusZ) {
    Step(1);
    sam->transform().SetRotation(Euler(0, 90, 0));
    // Called without a ride: there is no seat to leave, so Sam keeps x = -20, but his 90 degree
    // turn is still reset.
    heli->Jet_Yelq();
    ExpectOnFoot();
    EXPECT_EQ(heli->Samol.get(), samol) << "Samol still tagged Player";
    EXPECT_NEAR(std::abs(glm::dot(sam->transform().rotation(), identity)), 1.f, 1e-6f);
    EXPECT_NEAR(sam->transform().position().x, -20.f, 1e-4f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Sam's on-foot collider (a sphere tagged "dambul") stands in the volume for a few steps.
class TriggerRoleTest : public HelicopterTest {
protected:
    // Stands in the middle of the volume from the start, so the next physics step already finds it
    // inside.
    GameObject& Walker(const std::string& tag) {
        GameObject& w = NewObject("Walker");
        w.SetTag(tag);
        w.transform().SetPosition({100, 0, 0});
        w.AddComponent<SphereCollider>();
        return w;
    }
    // Starts disabled, so an enabled source must be the trigger's work. The Helicopter finds it by
    // name, which therefore has to match exactly.
    AudioSource& SoundObject(const std::string& name) {
        Ref<AudioSource> s = NewObject(name).AddComponent<AudioSource>();
        s->SetEnabled(false);
        return *s;
    }
};

TEST_F(TriggerRoleTest, SoundRolesEnableTheirNamedSource) {
    struct Case {
        int32_t role;
        bool triggaxjik, triggaxjik1, dog;
    };
    // All three sources exist in every case, so a row checks the one that turns on and also that
    // the others stay off.
    const Case cases[] = {{1, true, false, false}, {5, false, true, false}, {6, false, false, true},
                          {3, false, false, false}, {7, false, false, false}, {0, false, false, false}};
    for (const Case& c : cases) {
        AudioSource& a = SoundObject("Triggaxjik");
        AudioSource& b = SoundObject("Triggaxjik1");
        AudioSource& d = SoundObject("DogTrigger");
        heli->trgNumber = c.role;
        GameObject& walker = Walker("dambul");
        Step(3);
        EXPECT_EQ(a.enabled(), c.triggaxjik) << c.role;
        EXPECT_EQ(b.enabled(), c.triggaxjik1) << c.role;
        EXPECT_EQ(d.enabled(), c.dog) << c.role;
        walker.SetActive(false);
        // Old sources must be gone before the next case, or a lookup by name could find one that
        // is already enabled.
        for (GameObject* o : {&a.gameObject(), &b.gameObject(), &d.gameObject(), &walker}) Destroy(*o);
        Step(2);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TriggerRoleTest, PromptShowsWhileSamStaysAndHidesOnAnyExit) {
    for (int32_t role : {3, 4}) {
        heli->trgNumber = role;
        GameObject& walker = Walker("dambul");
        Step(3);
        EXPECT_TRUE(door->activeSelf()) << role;
        walker.transform().SetPosition({-50, 0, 0});
        Step(2);
        EXPECT_FALSE(door->activeSelf()) << role;
        Destroy(walker);
    }

    // Any collider leaving hides the prompt, also one that never showed it.
    GameObject& other = Walker("Vehicle");
    Step(2);
    // The "Vehicle" collider does not show the prompt, so the test shows it by hand and leaves
    // only the hiding to the exit.
    door->SetActive(true);
    other.transform().SetPosition({-50, 0, 0});
    Step(1);
    EXPECT_FALSE(door->activeSelf());
}

TEST_F(TriggerRoleTest, OtherTagsTriggerNothing) {
    AudioSource& a = SoundObject("Triggaxjik");
    heli->trgNumber = 3;
    Walker("Player");
    Step(3);
    // The first frame has hidden the prompt, so only the trigger could have shown it again.
    EXPECT_FALSE(door->activeSelf());
    heli->trgNumber = 1;
    Step(2);
    EXPECT_FALSE(a.enabled());
}

TEST_F(TriggerRoleTest, RoleTwoKeepsDisablingTheNamedCharactersCapsule) {
    GameObject& character = NewObject("ThirdPersonController (Player)");
    // Outside the volume: role 2 finds this object by its name, not through the collider that
    // entered.
    character.transform().SetPosition({-60, 0, 0});
    CapsuleCollider& capsule = *character.AddComponent<CapsuleCollider>();
    heli->trgNumber = 2;
    Walker("dambul");
    Step(3);
    EXPECT_FALSE(capsule.enabled());
    EXPECT_TRUE(door->activeSelf());
    // The walker is still inside. Turning the capsule on again shows that role 2 acts on each step
    // of the stay and not just on entry.
    capsule.SetEnabled(true);
    Step(1);
    EXPECT_FALSE(capsule.enabled()) << "disabled again at the next physics step";
}

TEST_F(TriggerRoleTest, MissingNamedObjectIsAnErrorLineOnly) {
    heli->trgNumber = 1;  // no "Triggaxjik" in the scene
    Walker("dambul");
    Step(2);
    // The failed lookup lands in `errors` and both steps still finish, so the run goes on.
    EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace vehicletest
