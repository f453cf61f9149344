// Hit reactions: props that fly off, the bomb target, robots and the run-wide kill count, the lift
// steps and crouching; street props that topple once; trees felled by punches.
#include "PlayerTestSupport.h"

#include "tests/support/Expect.h"
#include "tests/support/TempFolder.h"

#include "game/player/AutoUdar.h"
#include "game/player/AutoUdar1.h"
#include "game/player/TreeCut.h"
#include "game/player/Udar.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/cars/FollowCamera.h"
#include "platform/character/CharacterMotor.h"
#include "platform/hud/WaypointManager.h"
#include "platform/scene/Content.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace playertest {
namespace {

// Fixture for the hit-object roles. Tests create one object per role with Target() and then
// replace the references their scenario needs. The kill count is a static of Udar, so robots made
// in one test share it.
class UdarTest : public PlayerTest {
protected:
    // A hit object of role `tiv` with every reference its roles use; effects are inactive objects
    // named after their field.
    Udar& Target(int tiv, const Vector3& at = Vector3(0)) {
        // The tests see a hit by this body losing its kinematic state; the mesh renderer is added
        // because role 1 is checked for hiding its mesh.
        GameObject& go = Volume("Target", at);
        go.AddComponent<MeshRenderer>();
        Udar& u = *go.AddComponent<Udar>();
        u.tiv = tiv;
        u.myPrefab = &Make("Prefab", false);
        u.Miyacvox = &Make("Miyacvox", false);
        u.smoke = &Make("Smoke", false);
        u.pajar = &Make("Pajar", false);
        u.Traqel = &Make("Traqel", false);
        u.Kayc = &Make("Kayc", false);
        GameObject& bull = Make("Bull");
        // The robot test counts plays of this clip by the object's name in the trace, so both the
        // name "Bull" and the clip name matter.
        bull.AddComponent<Animation>()->clips = {"krak_effect"};
        u.Bull = &bull;
        GameObject& bar = Make("HealthBar");
        u.Kyanq = bar.AddComponent<Image>();
        return u;
    }
    // A robot of the cafe: its kill label and, with `withTarget`, the mission target it brings back.
    Udar& Robot(float x, bool withTarget) {
        // Role 9 is the robot role. TargetTrig stays unset without `withTarget`, and that alone
        // decides whether the fifth kill restarts the count.
        Udar& robot = Target(9, Vector3(x, 0, 0));
        robot.RobotKillsTxt = label;
        if (withTarget) robot.TargetTrig = missionTarget;
        return robot;
    }
    void SetUp() override {
        PlayerTest::SetUp();
        GameObject& hudObject = Make("HUD");
        hud = hudObject.AddComponent<WaypointManager>().get();
        // Marker 0 starts hidden, so a test can tell that the fifth kill revealed it.
        hud->markers.resize(1);
        hud->markers[0].hide = true;
        missionTarget = &Make("MissionTarget", false);
        label = Make("Kills").AddComponent<Text>();
        // One bomb and one car serve a whole test. Passing the same one to Enter() again counts as
        // a new hit.
        bomb = &Hitter("Bomb");
        car = &Hitter("Vehicle");
    }
    // Expects a robot that has not been hit yet. The fourth bomb is the deadly one, so starting
    // from a count of 1 would put a bomb on the harmless fifth hit as well.
    void Kill(Udar& robot) {
        for (int i = 0; i < 4; ++i) Enter(*bomb, robot.gameObject());
    }

    WaypointManager* hud = nullptr;
    GameObject* missionTarget = nullptr;
    // Shared by the robots of a test, so it holds whatever the latest kill wrote.
    Ref<Text> label;
    GameObject* bomb = nullptr;
    GameObject* car = nullptr;
};

TEST_F(UdarTest, PropsFlyOffAndLeaveTheirEffectWhichBecomesTheNextTemplate) {
    // One row per flying role: the launch velocity, where and how the effect appears, and whether
    // the prop swaps its mesh for the Miyacvox object.
    struct Case {
        int tiv;
        Vector3 velocity;
        Vector3 effectAt;  // from the prop
        Vector3 effectEuler;
        bool meshSwapped;
    };
    const Case cases[] = {
        {0, {5, 8, 5}, {0, 4, 0}, {0, 0, 0}, false},
        {1, {6, 7, 5}, {0, 1, 0}, {0, 0, 0}, true},
        {2, {6, 5, 5}, {0, 0, 0}, {270, 0, 0}, false},
    };
    // Stepping by 50 keeps the props apart, so an entry hits just the one under test. The first
    // prop stands at x = 50, where role 0's effect is expected at (50, 4, 0).
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiv);
        const Vector3 at(x += 50, 0, 0);
        Udar& prop = Target(c.tiv, at);
        // Taken before the hit, because the hit overwrites myPrefab with the spawned copy and the
        // template could not be compared afterwards.
        GameObject& template_ = *prop.myPrefab;
        // Role 1 is hit by "Player" and the others by "Vehicle", so the table covers two of the
        // accepted tags along with the roles.
        GameObject& hitter = Hitter(c.tiv == 1 ? "Player" : "Vehicle");
        Enter(hitter, prop.gameObject());
        Ref<Rigidbody> body = prop.GetComponent<Rigidbody>();
        EXPECT_FALSE(body->isKinematic);
        EXPECT_EQ(body->velocity, c.velocity);
        EXPECT_NE(prop.myPrefab.get(), &template_);
        EXPECT_NEAR(glm::distance(prop.myPrefab->transform().position(), at + c.effectAt), 0, 1e-3);
        EXPECT_NEAR(glm::distance(prop.myPrefab->transform().eulerAngles(), c.effectEuler), 0, 1e-2);
        EXPECT_EQ(!prop.GetComponent<MeshRenderer>()->enabled(), c.meshSwapped);
        EXPECT_EQ(prop.Miyacvox->activeSelf(), c.meshSwapped);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UdarTest, AFlownPropIsRemovedFiveSecondsLaterAndHitsOnTheWayCloneTheSpawnedEffect) {
    Udar& prop = Target(0);
    // This reference turns false once the prop is destroyed, which makes it usable after the wait,
    // when `prop` itself must no longer be touched.
    Ref<Udar> alive(&prop);
    Enter(*car, prop.gameObject());
    EXPECT_EQ(prop.GetComponent<Rigidbody>()->velocity.x, 5);
    GameObject* first = prop.myPrefab.get();
    Enter(*bomb, prop.gameObject());  // "Bomb" and "Player" hits fly it off as well
    // The second hit clones the first copy, not the original template, and stores the new clone in
    // turn. The clone keeps the plain name "Prefab", without any suffix.
    EXPECT_NE(prop.myPrefab.get(), first);
    EXPECT_EQ(prop.myPrefab->name, "Prefab");
    // Once the spawned copy is gone, a later hit spawns nothing and stops nowhere.
    Destroy(prop.myPrefab);
    // Lets the destruction take effect before the next hit, so that hit meets a dead reference
    // instead of an object about to go.
    Step();
    Enter(*car, prop.gameObject());
    EXPECT_FALSE(prop.myPrefab);
    EXPECT_TRUE(errors.empty()) << errors.front();
    Seconds(5);
    EXPECT_FALSE(alive);
}

// A body that is still kinematic is the sign that no hit was taken, since an accepted hit on role
// 0 releases it.
TEST_F(UdarTest, OtherTagsDoNotHit) {
    Udar& prop = Target(0);
    for (const char* tag : {"dambul", "Enemy", "udar", "Untagged"}) Enter(Hitter(tag), prop.gameObject());
    EXPECT_TRUE(prop.GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(prop.myPrefab->name, "Prefab");
}

// Effects come only with the "Bomb" hit that reaches their count; a count passed by a car never
// comes back, so the target then counts on for ever.
TEST_F(UdarTest, BombTargetEffectsNeedABombHitAtTheirCount) {
    // `bomb` is the hit count left at the end; the last three are how many copies of each effect
    // hang under the target.
    struct Case {
        const char* name;
        std::vector<bool> bombHits;  // true: "Bomb", false: a car
        int bomb;
        int smoke, fire, bursts;
    };
    // Nine bombs bring out all three effects and set the count back to 0, whereas twelve car hits
    // simply leave it at 12.
    const std::vector<bool> nineBombs(9, true);
    std::vector<bool> carAtFive(9, true);
    // Index 4 is the fifth hit. Only the fire goes missing, so the fire belongs to count 5, while
    // the bomb at the ninth hit still bursts and resets the count.
    carAtFive[4] = false;
    const Case cases[] = {
        {"cars only", std::vector<bool>(12, false), 12, 0, 0, 0},
        {"nine bombs", nineBombs, 0, 1, 1, 1},
        {"a car at the fifth hit", carAtFive, 0, 1, 0, 1},
        {"a car at the ninth hit, then bombs", {true, true, true, true, true, true, true, true, false, true}, 10, 1, 1, 0},
    };
    // A fresh target per case, 50 apart, so neither the count nor the effects carry over.
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Udar& target = Target(8, Vector3(x += 50, 0, 0));
        for (bool isBomb : c.bombHits) Enter(isBomb ? *bomb : *car, target.gameObject());
        EXPECT_EQ(target.bomb, c.bomb);
        EXPECT_EQ(ChildrenNamed(target.gameObject(), "Smoke"), c.smoke);
        EXPECT_EQ(ChildrenNamed(target.gameObject(), "Pajar"), c.fire);
        EXPECT_EQ(ChildrenNamed(target.gameObject(), "Traqel"), c.bursts);
        // The burst also throws the target upwards. Cases without one skip the check, as they
        // expect no launch.
        if (c.bursts) {
            EXPECT_EQ(target.GetComponent<Rigidbody>()->velocity.y, 11);
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UdarTest, ARobotDiesOnItsFourthHitOnlyWhenThatHitIsABomb) {
    Udar& robot = Target(9, Vector3(10, 0, 0));
    Ref<Udar> alive(&robot);
    // Three bombs, a car as the fourth hit, then a bomb as the fifth. The bomb comes one hit too
    // late, so the robot stays in place with an empty health bar.
    for (int i = 0; i < 3; ++i) Enter(*bomb, robot.gameObject());
    Enter(*car, robot.gameObject());
    Enter(*bomb, robot.gameObject());
    EXPECT_EQ(robot.robot_kayc, 5);
    EXPECT_FLOAT_EQ(robot.Kyanq->fillAmount(), 0);
    EXPECT_EQ(ChildrenNamed(robot.gameObject(), "Kayc"), 0);
    EXPECT_TRUE(robot.GetComponent<Rigidbody>()->isKinematic);
    // Five plays for five hits: the car's hit plays the clip too, although it cannot kill.
    EXPECT_EQ(testsupport::CountOf(Traced(TraceKind::Animation), "Bull plays krak_effect"), 5u);
    // Each hit nudges it 0.04 along z.
    EXPECT_NEAR(robot.transform().position().z, 0.2f, 1e-4);
    // Longer than the 2.3 s after which a killed robot disappears, so surviving it shows that no
    // removal was scheduled.
    Seconds(3);
    EXPECT_TRUE(alive);
}

TEST_F(UdarTest, ADeadRobotBurstsLeavesItsRemainsAndGoesAfterTwoPointThreeSeconds) {
    Udar& robot = Target(9, Vector3(10, 0, 0));
    Ref<Udar> alive(&robot);
    Kill(robot);
    EXPECT_EQ(ChildrenNamed(robot.gameObject(), "Kayc"), 1);
    EXPECT_EQ(ChildrenNamed(robot.gameObject(), "Traqel"), 1);
    // The template is inactive and is still counted, which is why one spawned copy gives 2.
    EXPECT_EQ(ObjectsNamed("Prefab"), 2);  // the template and the remains
    EXPECT_FALSE(robot.GetComponent<Rigidbody>()->isKinematic);
    // Outside "BarClub" nothing counts the kill and the count stays at 4; the next bomb in the 2.3 s
    // counts 5, which is no fourth hit.
    EXPECT_EQ(robot.robot_kayc, 4);
    EXPECT_EQ(Udar::Robot_Kills, 0);
    Enter(*bomb, robot.gameObject());
    EXPECT_EQ(robot.robot_kayc, 5);
    // Still one: the extra bomb must not repeat the death during the delay.
    EXPECT_EQ(ChildrenNamed(robot.gameObject(), "Kayc"), 1);
    Seconds(2.3f);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UdarTest, KillsInBarClubCountRunWideAndTheFifthBringsTheTargetBack) {
    // Kills are counted in this scene only. Here a killed robot's own hit count also returns to 0,
    // where elsewhere it stays at 4.
    InScene("BarClub");
    std::vector<std::string> labels;
    for (int i = 0; i < 5; ++i) {
        Udar& robot = Robot(10.f * (i + 1), true);
        Kill(robot);
        EXPECT_EQ(robot.robot_kayc, 0);
        // Saved after each kill, because the next robot writes to the same label.
        labels.push_back(label->text());
    }
    // The fifth kill starts the count again before the label is written.
    EXPECT_EQ(labels, (std::vector<std::string>{"1/5", "2/5", "3/5", "4/5", "4/5"}));
    // The fifth kill resets the run-wide count, activates the mission target and reveals marker 0.
    EXPECT_EQ(Udar::Robot_Kills, 0);
    EXPECT_TRUE(missionTarget->activeSelf());
    EXPECT_FALSE(hud->IsHidden(0));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UdarTest, WithoutTheMissionTargetTheLabelStopsAtFiveOfFiveAndTheCountGoesOn) {
    InScene("BarClub");
    // A new robot per kill, none with a mission target. Nothing resets the count, so it ends at 7
    // while the label stays at its last value, "5/5".
    for (int i = 0; i < 7; ++i) Kill(Robot(10.f * (i + 1), false));
    EXPECT_EQ(label->text(), "5/5");
    EXPECT_EQ(Udar::Robot_Kills, 7);
    EXPECT_FALSE(missionTarget->activeSelf());
    EXPECT_TRUE(hud->IsHidden(0));
}

TEST_F(UdarTest, TheLiftAdvancesOneRolePerEntryOfSamAndStaysAtSix) {
    Udar& lift = Target(3);
    // The lift roles use a button, a door animator and a camera that Target() does not supply. The
    // load is replaced too, with an active object.
    lift.Button = &Make("LiftButton");
    GameObject& door = Make("LiftDoor");
    lift.Mut_Bacacum = door.AddComponent<Animator>();
    GameObject& cam = Make("Camera");
    lift.Mard_Cam = &cam;
    lift.Miyacvox = &Make("Load");
    GameObject& sam = Hitter("dambul");

    // Sam inside when the lift comes to 3: leaving then hides the button too.
    lift.tiv = 2;
    Enter(sam, lift.gameObject());
    lift.tiv = 3;
    lift.Button->SetActive(true);
    Leave(sam);
    EXPECT_FALSE(lift.Button->activeSelf());

    Enter(*car, lift.gameObject());  // only Sam moves the lift
    EXPECT_EQ(lift.tiv, 3);
    struct Entry {
        int tiv;
        bool button;
    };
    // Starting from role 3, four entries give 4, 5, 6 and 6, and the button shows from 6 on.
    for (Entry e : {Entry{4, false}, Entry{5, false}, Entry{6, true}, Entry{6, true}}) {
        // Set to the opposite of the expected state first, so the check passes only if the entry
        // itself switched the button.
        lift.Button->SetActive(!e.button);
        Enter(sam, lift.gameObject());
        EXPECT_EQ(lift.tiv, e.tiv);
        EXPECT_EQ(lift.Button->activeSelf(), e.button);
    }
    EXPECT_EQ(door.GetComponent<Animator>()->state(), "Mtecucich 0");
    EXPECT_NEAR(glm::distance(cam.transform().eulerAngles(), Vector3(14.041f, 295.737f, 0)), 0, 1e-2);

    // Role 7 is tried on a separate object that borrows the lift's button, hidden beforehand so
    // that the entry has to show it.
    Udar& last = Target(7, Vector3(50, 0, 0));
    last.Button = lift.Button;
    last.Button->SetActive(false);
    Enter(sam, last.gameObject());
    EXPECT_TRUE(last.Button->activeSelf());
    EXPECT_FALSE(last.myPrefab->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UdarTest, TheLiftPutsItsLoadOnTopOneSecondAfterTheDoorPlays) {
    Udar& lift = Target(5);
    lift.Button = &Make("LiftButton");
    lift.Mut_Bacacum = Make("LiftDoor").AddComponent<Animator>();
    GameObject& sam = Hitter("dambul");
    GameObject& load = Make("Load");
    lift.Miyacvox = &load;
    Enter(sam, lift.gameObject());
    // Checking at 0.9 s and again at 1.1 s brackets the one-second delay without depending on the
    // exact frame of the move.
    Seconds(0.9f);
    EXPECT_EQ(load.transform().position(), Vector3(0));
    Seconds(0.2f);
    EXPECT_NEAR(glm::distance(load.transform().position(), Vector3(1361.839f, 44.33f, 1193.94f)), 0, 1e-2);
    EXPECT_NEAR(load.transform().eulerAngles().y, 260.232f, 1e-2);
}

TEST_F(UdarTest, CrouchingTwiceGivesTheStandingValuesNotTheWalkingOnes) {
    GameObject& sam = Make("Sam");
    Ref<Animator> animator = sam.AddComponent<Animator>();
    Ref<CharacterMotor> motor = sam.AddComponent<CharacterMotor>();
    motor->moveSpeedMultiplier = 1.59f;  // the on-foot walking values
    motor->animSpeedMultiplier = 0.89f;
    GameObject& cam = Make("Camera");
    Ref<FollowCamera> follow = cam.AddComponent<FollowCamera>();
    // The same component works as the crouch button: here Miyacvox is the character and Mard_Cam
    // the camera, and no trigger volume is involved.
    Udar& button = *Make("CrouchButton").AddComponent<Udar>();
    button.Miyacvox = &sam;
    button.Mard_Cam = &cam;

    // What one press must leave behind: the flag, the motor's speeds and footstep interval, then
    // the camera's distance and the height of its target offset.
    struct Posture {
        bool crouch;
        float move, anim, footsteps, distance, height;
    };
    const Posture crouching{true, 1.77f, 0.95f, 0.64f, 2.48f, 1.02f};
    const Posture standing{false, 1.36f, 0.82f, 0.44f, 3.18f, 1.66f};
    // The first press crouches from the walking values. The second gives 1.36, not the 1.59 set
    // above, and the third shows that the toggle still works from there.
    for (const Posture& p : {crouching, standing, crouching}) {
        button.Crouch_Button();
        EXPECT_EQ(button.state, p.crouch);
        EXPECT_EQ(animator->GetBool("ccrouch"), p.crouch);
        EXPECT_FLOAT_EQ(motor->moveSpeedMultiplier, p.move);
        EXPECT_FLOAT_EQ(motor->animSpeedMultiplier, p.anim);
        EXPECT_FLOAT_EQ(motor->footstepInterval, p.footsteps);
        EXPECT_FLOAT_EQ(follow->distance, p.distance);
        EXPECT_EQ(follow->targetOffset, Vector3(0, p.height, 0));
    }
}

// Fixture for the toppling street props. The effect's resource file must be written before
// OpenContent().
class AutoUdarTest : public PlayerTest {
protected:
    // A content folder with the night light effect the props load.
    void SetUp() override {
        PlayerTest::SetUp();
        content.Write("build.json", R"({"scenes": []})");
        content.Write("resources/LightEffectGroup.json", R"({"name": "LightEffectGroup"})");
        OpenContent();
    }
    // A template because AutoUdar and AutoUdar1 are separate types that share these field names.
    template <class T>
    T& Prop(int trgNumber, const Vector3& at) {
        GameObject& go = Volume("Prop", at);
        T& prop = *go.AddComponent<T>();
        prop.trgNumber = trgNumber;
        prop.anjatvox = &Make("Standing");
        prop.Miacox = &Make("Toppled", false);
        // Raised by 1, so effect offsets measured from the toppled object differ from ones
        // measured from the trigger.
        prop.Miacox->transform().SetPosition(at + Vector3(0, 1, 0));
        prop.myPrefab = &Make("Sparks", false);
        // Starts kinematic, so a topple shows by releasing the body.
        go.template GetComponent<Rigidbody>()->isKinematic = true;
        return prop;
    }
};

TEST_F(AutoUdarTest, APropTopplesOnceAndIsPushedAwayFromTheHittersSideOfZZero) {
    struct Case {
        int trgNumber;
        float hitterZ;
        float pushZ;  // velocity after the impulse (mass 1)
        Vector3 effectAt;  // from the toppled prop, or none
        bool effect;
    };
    // The push points away from the hitter: z 0.5 gives -15 and z -0.5 gives 15. A hitter at
    // exactly 0 topples the prop without pushing it. Kinds 1 to 3 push with 25 and spawn an
    // effect.
    const Case cases[] = {
        {0, 0.5f, -15, {}, false},  {0, -0.5f, 15, {}, false}, {0, 0, 0, {}, false},
        {1, 0.5f, -25, {0, 0, 0}, true}, {2, -0.5f, 25, {1, 3, 1}, true}, {3, 0.5f, -25, {1, 1, 1}, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.trgNumber << " hitter z " << c.hitterZ);
        AutoUdar& prop = Prop<AutoUdar>(c.trgNumber, Vector3(x += 50, 0, 0));
        Ref<AutoUdar> alive(&prop);
        GameObject& template_ = *prop.myPrefab;
        GameObject& car = Hitter("Vehicle");
        // The car comes from the far side: the push still goes by where it stands.
        EnterAt(car, prop.transform().position() + Vector3(0, 0, c.hitterZ));
        EXPECT_FALSE(prop.active);
        EXPECT_FALSE(prop.anjatvox->activeSelf());
        EXPECT_TRUE(prop.Miacox->activeSelf());
        Ref<Rigidbody> body = prop.GetComponent<Rigidbody>();
        EXPECT_FALSE(body->isKinematic);
        StepPhysics();  // the impulse acts at the next step
        EXPECT_NEAR(body->velocity.z, c.pushZ, 1e-3);
        EXPECT_EQ(prop.myPrefab.get() != &template_, c.effect);
        // For kind 0 this is still the template, which has to outlive the wait; for the other
        // kinds it is the spawned copy, which must be gone after 8.3 s.
        Ref<GameObject> effect = prop.myPrefab;
        if (c.effect) {
            EXPECT_NEAR(glm::distance(effect->transform().position(),
                                      prop.Miacox->transform().position() + c.effectAt), 0, 1e-3);
        }
        // Once only.
        prop.anjatvox->SetActive(true);
        EnterAt(car, prop.transform().position());
        EXPECT_TRUE(prop.anjatvox->activeSelf());
        Seconds(8.3f);
        EXPECT_EQ(static_cast<bool>(effect), !c.effect);
        // By now 10.3 s have passed since the second entry, and the prop itself must be gone too.
        Seconds(2);
        EXPECT_FALSE(alive);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AutoUdarTest, EachVariantTopplesForCarsAndItsOwnSecondTag) {
    struct Case {
        const char* tag;
        bool first, second;  // AutoUdar, AutoUdar1
    };
    // "Vehicle" topples both variants, "Enemy" only AutoUdar and "RacingCar" only AutoUdar1.
    // "Player" topples neither, although it does hit the Udar props.
    const Case cases[] = {
        {"Vehicle", true, true}, {"Enemy", true, false}, {"RacingCar", false, true},
        {"Player", false, false}, {"dambul", false, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // `x` advances twice per case, so the two variants never share a spot and the same hitter
        // can visit them in turn.
        AutoUdar& first = Prop<AutoUdar>(0, Vector3(x += 50, 0, 10));
        AutoUdar1& second = Prop<AutoUdar1>(0, Vector3(x += 50, 0, 10));
        GameObject& hitter = Hitter(c.tag);
        Enter(hitter, first.gameObject());
        Enter(hitter, second.gameObject());
        EXPECT_EQ(!first.active, c.first);
        EXPECT_EQ(!second.active, c.second);
    }
}

TEST_F(AutoUdarTest, TheNightLightGoesOnlyOnLitPropsInTheNightCity) {
    struct Case {
        const char* scene;
        bool activeLight;
        bool lit;
    };
    for (const Case& c : {Case{"City Night", true, true}, Case{"City Night", false, false}, Case{"Start_Game", true, false}}) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << c.activeLight);
        // The scene and activeLight are both set before the Step() after which the light is
        // checked.
        InScene(c.scene);
        AutoUdar& prop = Prop<AutoUdar>(0, Vector3(5, 0, 5));
        prop.activeLight = c.activeLight;
        Step();
        // The light exists in all three cases; what tells a lit prop is that the light hangs under
        // the toppled object.
        ASSERT_TRUE(prop.Light);
        EXPECT_EQ(prop.Light->transform().parent() == &prop.Miacox->transform(), c.lit);
        if (c.lit) {
            // The toppled object stands at (5, 1, 5), so the light sits 4.9 above it.
            EXPECT_NEAR(glm::distance(prop.Light->transform().position(), Vector3(5, 5.9f, 5)), 0, 1e-3);
        }
    }
}

class TreeCutTest : public PlayerTest {};

TEST_F(TreeCutTest, TheThirdPunchFellsTheTreeAndLaterPunchesPlayTheFallAgain) {
    GameObject& go = Volume("TreeTrigger", Vector3(0));
    TreeCut& tree = *go.AddComponent<TreeCut>();
    GameObject& trunk = Make("Tree");
    // The trace names the animated object, so the name "Tree" is part of the text counted below.
    trunk.AddComponent<Animator>();
    tree.Tree = &trunk;
    tree.TreeGnal = &Make("Fallen", false);
    tree.Zashita = &Make("Shield");
    GameObject& fist = Hitter("udar");
    // If this entry counted, the first punch would already give 2.
    Enter(Hitter("dambul"), go);  // walking into it is no punch
    struct Punch {
        int count;
        bool fallen;
        size_t falls;
    };
    // `falls` is a running total. The count stops at 4, yet the fifth punch still plays the fall a
    // third time.
    for (Punch p : {Punch{1, false, 0}, Punch{2, false, 0}, Punch{3, true, 1}, Punch{4, true, 2}, Punch{4, true, 3}}) {
        Enter(fist, go);
        EXPECT_EQ(tree.TreeTiv, p.count);
        EXPECT_EQ(tree.TreeGnal->activeSelf(), p.fallen);
        EXPECT_EQ(tree.Zashita->activeSelf(), !p.fallen);
        EXPECT_EQ(testsupport::CountOf(Traced(TraceKind::Animation), "Tree plays Tree@ngnel"), p.falls);
    }
}

}  // namespace
}  // namespace playertest
