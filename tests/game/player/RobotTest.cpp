// The player robot: the hand-over between Sam and the robot, firing, the projectiles' flight to the
// one target point, and the head turned towards the camera.
#include "PlayerTestSupport.h"

#include "game/player/Robto_Player.h"

#include "platform/animation/Animator.h"
#include "platform/cars/FollowCamera.h"
#include "platform/character/CharacterInput.h"
#include "platform/character/CharacterMotor.h"
#include "platform/rendering/Camera.h"

#include <vector>

namespace playertest {
namespace {

class RobotTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        GameObject& go = Make("RobotControl");
        robot = go.AddComponent<Robto_Player>().get();
        GameObject& robotObject = Make("Robot", false);
        robotObject.AddComponent<Animator>();
        robot->Robot = &robotObject;
        GameObject& sam = Make("Sam");
        sam.AddComponent<CharacterInput>();
        sam.AddComponent<CharacterMotor>();
        robot->Mard = &sam;
        GameObject& cam = Make("Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        follow = cam.AddComponent<FollowCamera>().get();
        robot->Player_Camer = &cam;
        GameObject& call = Make("CallPoint");
        call.transform().SetPosition({10, 0, 5});
        // The turn of 30 degrees lets the test see that the robot takes the call point's heading
        // as well as its position.
        call.transform().SetEulerAngles({0, 30, 0});
        robot->Robot_Target = &call.transform();
        robot->Jet = &Make("Jetpack").transform();
        GameObject& bomb = Make("Bomb", false);
        bomb.SetTag("Bomb");
        robot->Bomb = &bomb.transform();
        aim = &Make("Aim");
        aim->transform().SetPosition({0, 0, 10});
        robot->Bomb_Target = &aim->transform();
        robot->speed = 30;  // 0.6 per 0.02 s step
    }
    // The live projectiles, in list order (removed ones skipped).
    std::vector<GameObject*> Bullets() const {
        std::vector<GameObject*> out;
        // A destroyed projectile leaves its entry in the list, and that entry then tests false.
        // The pointers returned do not own the objects.
        for (const Ref<GameObject>& b : robot->_bullets)
            if (b) out.push_back(b.get());
        return out;
    }
    void ExpectView(const GameObject& target, float distance, const Vector3& offset) const {
        EXPECT_EQ(follow->target.get(), &target.transform());
        EXPECT_FLOAT_EQ(follow->distance, distance);
        EXPECT_EQ(follow->targetOffset, offset);
    }
    bool SamHasControl() const {
        // Both components must be on. The negation would already hold with one of them off, so the
        // loss of control is checked on each separately.
        return robot->Mard->GetComponent<CharacterInput>()->enabled() &&
               robot->Mard->GetComponent<CharacterMotor>()->enabled();
    }

    Robto_Player* robot = nullptr;
    FollowCamera* follow = nullptr;
    GameObject* aim = nullptr;
};

TEST_F(RobotTest, CallingTheRobotTakesControlFromSamAndHandingBackGivesTheOnFootView) {
    robot->Robot_Button_Func();
    EXPECT_TRUE(robot->Robot->activeSelf());
    EXPECT_NEAR(glm::distance(robot->Robot->transform().position(), Vector3(10, 0, 5)), 0, 1e-4);
    EXPECT_NEAR(robot->Robot->transform().eulerAngles().y, 30, 1e-3);
    EXPECT_FALSE(robot->Mard->GetComponent<CharacterInput>()->enabled());
    EXPECT_FALSE(robot->Mard->GetComponent<CharacterMotor>()->enabled());
    ExpectView(*robot->Robot, 2.68f, {0, 0.92f, 0});
    // Called again while out: back on the call point.
    robot->Robot->transform().SetPosition({50, 0, 50});
    robot->Robot_Button_Func();
    EXPECT_NEAR(glm::distance(robot->Robot->transform().position(), Vector3(10, 0, 5)), 0, 1e-4);

    robot->Mard_Button_Func();
    EXPECT_FALSE(robot->Robot->activeSelf());
    EXPECT_TRUE(SamHasControl());
    ExpectView(*robot->Mard, 3.18f, {0, 1.66f, 0});

    // The robot is brought out again first, so that Sam is without control and the changes checked
    // below come from JetPack_Trans itself.
    robot->Robot_Button_Func();
    robot->JetPack_Trans();
    EXPECT_NEAR(glm::distance(robot->Jet->position(), Vector3(10, 0, 5)), 0, 1e-4);
    // Euler angles are read back from 0 to 360, so a heading of -71.581 appears as 288.419.
    EXPECT_NEAR(robot->Jet->eulerAngles().y, 360 - 71.581f, 1e-3);
    EXPECT_FALSE(robot->Robot->activeSelf());
    EXPECT_TRUE(SamHasControl());
    ExpectView(*robot->Mard, 3.18f, {0, 1.66f, 0});
}

TEST_F(RobotTest, ATapFiresOnceOrTwiceWhenASecondFrameComesWithinTheHundredthOfASecond) {
    struct Case {
        float dt;
        size_t projectiles;
    };
    // Frames of 1/60 s and 0.02 s are longer than 0.01 s, so firing is over before a second frame
    // can shoot. At 0.005 s the second frame still falls inside and adds another projectile.
    for (Case c : {Case{1.f / 60, 1}, Case{0.02f, 1}, Case{0.005f, 2}}) {
        SCOPED_TRACE(c.dt);
        // The list carries over from case to case, so shots are counted as growth. Nothing is
        // destroyed here, so no old entry is reused and every shot lengthens the list.
        const size_t before = robot->_bullets.size();
        robot->Fire_True();
        EXPECT_TRUE(robot->fire);
        Frames(10, c.dt);
        EXPECT_FALSE(robot->fire);
        EXPECT_EQ(robot->_bullets.size() - before, c.projectiles);
    }
}

TEST_F(RobotTest, ProjectilesAppearAtTheSpawnPointOrTheComponentWithNoRotation) {
    robot->transform().SetPosition({0, 2, 0});
    // The component is turned so that a projectile copying its rotation would fail the identity
    // check.
    robot->transform().SetEulerAngles({0, 90, 0});
    // Without speed the projectile stays where it appeared, which allows exact comparison after
    // the frame.
    robot->speed = 0;
    robot->Fire_True();
    Frames(1);
    EXPECT_EQ(robot->Bullet->transform().position(), Vector3(0, 2, 0));
    EXPECT_EQ(robot->Bullet->transform().rotation(), identity);
    EXPECT_EQ(robot->Bullet->tag(), "Bomb");
    GameObject& gun = Make("Gun");
    gun.transform().SetPosition({1, 1, 1});
    robot->bulletSpawnPoint = &gun.transform();
    // Two frames let the first shot end before the next begins; Bullet then refers to the newest
    // projectile.
    Frames(2);
    robot->Fire_True();
    Frames(1);
    EXPECT_EQ(robot->Bullet->transform().position(), Vector3(1, 1, 1));
}

TEST_F(RobotTest, ProjectilesFlyOneAfterAnotherAndLandExactlyOnTheTarget) {
    Frames(1);
    for (int shot = 0; shot < 3; ++shot) {
        robot->Fire_True();
        // Five steps of 0.6 make 3 units. The three shots have flown 15, 10 and 5 steps by the
        // end, so they stand at 9, 6 and 3; the step in which a projectile appears already moves
        // it.
        Step(5);  // 3 units further per shot
    }
    std::vector<GameObject*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 3u);
    // Each keeps its own place: the first is furthest.
    EXPECT_NEAR(bullets[0]->transform().position().z, 9, 1e-3);
    EXPECT_NEAR(bullets[1]->transform().position().z, 6, 1e-3);
    EXPECT_NEAR(bullets[2]->transform().position().z, 3, 1e-3);
    Step(2);  // 1.2 left for the first: one step of 0.6 then the last 0.4
    // The comparison is exact because the last move is cut to the distance left: a full step would
    // carry the projectile from 9.6 to 10.2.
    EXPECT_EQ(bullets[0]->transform().position(), Vector3(0, 0, 10));
    EXPECT_NEAR(bullets[1]->transform().position().z, 7.2f, 1e-3);
    // The third projectile is at 4.2 with 5.8 to go, which takes ten steps of 0.6; the second
    // needs only five for its 2.8.
    Step(10);
    for (GameObject* b : bullets) EXPECT_EQ(b->transform().position(), Vector3(0, 0, 10));
    // The target point is read every frame; arrived projectiles follow it.
    aim->transform().SetPosition({0, 0, 10.5f});
    // The target moved 0.5, less than one step of 0.6, so a single step brings them all exactly
    // onto it.
    Step();
    for (GameObject* b : bullets) EXPECT_EQ(b->transform().position(), Vector3(0, 0, 10.5f));
}

TEST_F(RobotTest, ANewProjectileTakesTheEntryOfADestroyedOne) {
    Frames(1);
    for (int shot = 0; shot < 3; ++shot) {
        robot->Fire_True();
        Step(2);
    }
    ASSERT_EQ(robot->_bullets.size(), 3u);
    GameObject* third = robot->_bullets[2].get();
    // The later entry is destroyed first, yet the new projectile must go to entry 0: the lowest
    // free place counts, not the order of destruction.
    Destroy(*robot->_bullets[1]);
    Destroy(*robot->_bullets[0]);
    // This step runs the component over a list with two empty entries, which must raise no error.
    Step();
    EXPECT_FALSE(robot->_bullets[0]);
    robot->Fire_True();
    Step(2);
    ASSERT_EQ(robot->_bullets.size(), 3u);
    EXPECT_EQ(robot->_bullets[0].get(), robot->Bullet.get());
    EXPECT_FALSE(robot->_bullets[1]);
    // The surviving projectile keeps its index; reuse neither shifts nor shortens the list.
    EXPECT_EQ(robot->_bullets[2].get(), third);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RobotTest, TheHeadFacesTheCameraAboutTheVerticalAndHoldsStillWithTheCameraAbove) {
    GameObject& head = Make("Head");
    head.transform().SetPosition({0, 1, 0});
    robot->head = &head.transform();
    Transform& camera = robot->Player_Camer->transform();
    struct Case {
        Vector3 camera;
        float heading;  // of the camera from the head, as h in (-90, h + 90, 0)
    };
    // Headings run from +z towards +x, so a camera at (10, 0, 0) is at 90. The camera heights
    // differ from case to case and must not affect the result. For heading 270 the expected
    // rotation is (-90, 360, 0).
    for (Case c : {Case{{0, 5, 10}, 0}, Case{{10, 0, 0}, 90}, Case{{0, 3, -4}, 180}, Case{{-3, 1, 0}, 270}}) {
        SCOPED_TRACE(c.heading);
        camera.SetPosition(c.camera);
        Frames(1);
        const Quaternion expected = Euler(-90, c.heading + 90, 0);
        EXPECT_NEAR(std::abs(glm::dot(head.transform().rotation(), expected)), 1, 1e-5);
    }
    const Quaternion last = head.transform().rotation();
    // The camera is almost straight above and would give a heading of 45, far from the last 270,
    // so any turn would show.
    camera.SetPosition({0.02f, 8, 0.02f});  // squared horizontal distance 0.0008
    Frames(1);
    EXPECT_EQ(head.transform().rotation(), last);
    // Without a main camera (another view has taken over) the head holds still too.
    camera.SetPosition({10, 0, 0});
    // The camera now stands at heading 90, which the head would follow if the main camera were
    // still enabled.
    robot->Player_Camer->GetComponent<Camera>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(head.transform().rotation(), last);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RobotTest, TheJumpParameterHoldsForOneSecond) {
    robot->Robot_Button_Func();
    Ref<Animator> animator = robot->Robot->GetComponent<Animator>();
    robot->Robot_Jump();
    EXPECT_TRUE(animator->GetBool("Jump_Robot"));
    // The checks at 0.98 s and 1.02 s bracket the one second, one frame to each side.
    Seconds(0.98f);
    EXPECT_TRUE(animator->GetBool("Jump_Robot"));
    Seconds(0.04f);
    EXPECT_FALSE(animator->GetBool("Jump_Robot"));
}

}  // namespace
}  // namespace playertest
