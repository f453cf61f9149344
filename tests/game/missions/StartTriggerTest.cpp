// Start points of the time trials: who opens a start point, the shared action button bound to the
// start point entered last (its scene calls kept), and the trial start with the recorded car.
#include "MissionsTestSupport.h"

#include "game/missions/Mission_Start_Trigger.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"

namespace missionstest {
namespace {

class StartTriggerTest : public TrialsTest {
protected:
    void SetUp() override {
        TrialsTest::SetUp();
        GameObject& buttonObject = Make("ActionButton");
        action = buttonObject.AddComponent<Button>().get();
        // A call bound in the scene: it must survive every re-binding.
        GameObject& bound = Make("SceneBound", false);
        sceneBound = bound.AddComponent<Timeing>().get();
        action->onClick.calls.push_back({Ref<Component>(sceneBound), "Time_Mission_1", nullptr});
    }
    Mission_Start_Trigger& StartPoint(int trial, const Vector3& where) {
        GameObject& volume = Volume("StartPoint" + std::to_string(trial), where);
        Mission_Start_Trigger& point = *volume.AddComponent<Mission_Start_Trigger>();
        point.StartButton = &Make("StartButton" + std::to_string(trial), false);
        point.ActionButton = Ref<Button>(action);
        point.Time_Mission_Script = Ref<Time_Mission>(trials);
        point.Time_Cucadrich = timerObject;
        point.race_tiv_but = trial;
        return point;
    }
    static bool Shown(const Mission_Start_Trigger& point) { return point.StartButton->activeSelf(); }

    Button* action = nullptr;
    Timeing* sceneBound = nullptr;
};

TEST_F(StartTriggerTest, OnlyThePlayersCarTaggedPlayerShowsTheStartButton) {
    struct Case {
        const char* who;
        const char* tag;
        bool carController;
        bool driven;
        bool recorded;
        bool shown;
    };
    const Case cases[] = {
        {"Sam on foot", "dambul", false, false, false, false},
        {"an AI car", "Player", true, false, true, false},
        {"a car without a controller", "Player", false, false, true, false},
        {"the player's car tagged Vehicle", "Vehicle", true, true, false, false},
        {"the player's car", "Player", true, true, true, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        Mission_Start_Trigger& point = StartPoint(1, Vector3(x += 100, 0, 0));
        GameObject& who = c.carController ? Car(c.who, c.driven, c.tag) : Body(c.who, c.tag);
        Enter(who, point.gameObject());
        EXPECT_EQ(point.Car.get(), c.recorded ? &who : nullptr);
        EXPECT_EQ(Shown(point), c.shown);
        EXPECT_EQ(action->onClick.listenerCount(), 1u);  // every entry re-binds the button
        Leave(who);
        EXPECT_FALSE(Shown(point));
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StartTriggerTest, LeavingWithAnotherCarHidesTheButtonWhileTheRecordedCarIsThePlayers) {
    Mission_Start_Trigger& point = StartPoint(1, Vector3(100, 0, 0));
    GameObject& aiCar = Car("AiCar", false);
    GameObject& playerCar = Car("PlayerCar", true);
    Enter(aiCar, point.gameObject());
    Enter(playerCar, point.gameObject());
    ASSERT_TRUE(Shown(point));
    Leave(aiCar);
    EXPECT_FALSE(Shown(point));
}

TEST_F(StartTriggerTest, TheActionButtonStartsTheTrialOfThePointEnteredLastWithTheRecordedCar) {
    Mission_Start_Trigger& one = StartPoint(1, Vector3(100, 0, 0));
    Mission_Start_Trigger& two = StartPoint(2, Vector3(200, 0, 0));
    Mission_Start_Trigger& three = StartPoint(3, Vector3(300, 0, 0));
    GameObject& car = Car("Car", true);
    GameObject& sam = Body("Sam", "dambul");

    Enter(car, one.gameObject());
    Enter(car, one.gameObject());  // entering again adds no second trial start
    ASSERT_TRUE(action->Click());
    EXPECT_EQ(trials->tiv, 0);
    EXPECT_TRUE(checkpoint->activeSelf());
    ExpectAt(car, {1001.5471f, 18.7f, 1070.6285f}, {0, 275, 0});
    EXPECT_TRUE(timerObject->activeSelf());
    EXPECT_TRUE(timer->missionStarted);
    EXPECT_FLOAT_EQ(sceneBound->currntTime, 25);  // the scene call ran too
    StepPhysics();
    EXPECT_FALSE(Shown(one));  // the car left the start point for the starting line

    Enter(car, three.gameObject());
    ASSERT_TRUE(action->Click());
    EXPECT_EQ(trials->tiv, 25);
    ExpectAt(car, {258.34f, 19, 2344.34f}, {0, 75.909f, 0});

    // Sam walking into point 2 re-binds the button while point 1 still shows its start button. Point 2
    // has recorded no car: the trial starts, and placing the car stops at the missing reference.
    Enter(car, one.gameObject());
    timerObject->SetActive(false);
    Enter(sam, two.gameObject());
    EXPECT_TRUE(Shown(one));
    ASSERT_TRUE(action->Click());
    EXPECT_EQ(trials->tiv, 15);
    EXPECT_EQ(car.transform().position(), one.transform().position());
    EXPECT_FALSE(timerObject->activeSelf());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing reference 'Car'"), std::string::npos) << errors[0];

    // With the car recorded there too, point 2 places it on its line.
    Enter(car, two.gameObject());
    ASSERT_TRUE(action->Click());
    ExpectAt(car, {570.5f, 19, 1599.97f}, {0, 55.887f, 0});
    EXPECT_TRUE(timerObject->activeSelf());
    EXPECT_EQ(action->onClick.listenerCount(), 1u);
}

TEST_F(StartTriggerTest, APointWithoutATrialNumberLeavesTheButtonWithItsSceneCallsOnly) {
    Mission_Start_Trigger& one = StartPoint(1, Vector3(100, 0, 0));
    Mission_Start_Trigger& none = StartPoint(1, Vector3(200, 0, 0));
    none.race_tiv_but = 4;
    GameObject& car = Car("Car", true);
    Enter(car, one.gameObject());
    Enter(car, none.gameObject());
    EXPECT_TRUE(Shown(none));
    EXPECT_EQ(action->onClick.listenerCount(), 0u);
    ASSERT_TRUE(action->Click());
    EXPECT_FLOAT_EQ(sceneBound->currntTime, 25);
    EXPECT_FALSE(timer->missionStarted);
    EXPECT_FALSE(checkpoint->activeSelf());
}

}  // namespace
}  // namespace missionstest
