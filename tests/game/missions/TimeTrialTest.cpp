// Time trials and their countdown: the checkpoint chain of each trial from start to win, who may
// advance it, restarting a trial, the countdown's display, warning and failure, and finishing a
// failed trial.
#include "MissionsTestSupport.h"

#include "game/economy/Point.h"

#include "platform/core/Time.h"

namespace missionstest {
namespace {

using TimeTrialTest = TrialsTest;

TEST_F(TimeTrialTest, EachTrialRunsFromItsFirstCheckpointToAWinThatPaysFourThousand) {
    struct Case {
        int trial;
        Vector3 firstPosition;
        Vector3 firstRotation;
        int firstTiv;
        int checkpoints;  // the start one included
        Vector3 secondPosition;
        Vector3 secondRotation;  // trial 1's second place keeps the first rotation
        Vector3 lastPosition;
        Vector3 lastRotation;
    };
    const Case cases[] = {
        {1, {979.56433f, 24.79f, 1072.55f}, {0, 277.1f, 0}, 0, 15,
         {888.68f, 23.17f, 1095.34f}, {0, 277.1f, 0}, {1543.83f, 24.7347f, 1656.87f}, {0, 171.653f, 0}},
        {2, {623.04f, 24.7347f, 1641.52f}, {0, 52.3f, 0}, 15, 10,
         {755.58f, 24.7347f, 1736.57f}, {0, 52.3f, 0}, {1284.92f, 24.7347f, 1130.12f}, {0, 198.953f, 0}},
        {3, {341.17f, 24.7347f, 2364.72f}, {0, 77.019f, 0}, 25, 8,
         {603.74f, 24.7347f, 2364.81f}, {0, 93.49f, 0}, {740.72f, 24.7347f, 1979.02f}, {0, 349.073f, 0}},
    };
    GameObject& car = Car("Car", true);
    Point::money = 1000;
    int won = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstTiv);
        timerObject->SetActive(true);  // as the start point does; the countdown ticks from here
        Step();
        StartTrial(c.trial);
        const float startedAt = Time::time;
        EXPECT_TRUE(checkpoint->activeSelf());
        ExpectAt(*checkpoint, c.firstPosition, c.firstRotation);
        EXPECT_EQ(trials->tiv, c.firstTiv);
        EXPECT_FALSE(hud->IsHidden(1));
        EXPECT_TRUE(timer->missionStarted);
        EXPECT_FLOAT_EQ(timer->currntTime, 100);

        Enter(car, *checkpoint);
        ExpectAt(*checkpoint, c.secondPosition, c.secondRotation);
        DriveThrough(car, c.checkpoints - 2);
        EXPECT_EQ(trials->tiv, c.firstTiv + c.checkpoints - 1);
        ExpectAt(*checkpoint, c.lastPosition, c.lastRotation);
        // Every checkpoint before the last gave 5 s; the frames took their game time off.
        EXPECT_NEAR(timer->currntTime, 100 + 5.f * (c.checkpoints - 1) - (Time::time - startedAt), 1e-3);
        EXPECT_EQ(Point::money, 1000 + 4000 * won);

        Enter(car, *checkpoint);
        ++won;
        EXPECT_EQ(Point::money, 1000 + 4000 * won);
        EXPECT_EQ(Prefs::GetInt("player_money"), 1000 + 4000 * won);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(panel->GetComponent<Animator>()->state(), "Dialog_Mission_Completed");
        EXPECT_FALSE(timer->missionStarted);
        EXPECT_FALSE(display->activeSelf());
        EXPECT_EQ(display->GetComponent<Animator>()->state(), "New State");
        EXPECT_FALSE(timerObject->activeSelf());
        EXPECT_TRUE(hud->IsHidden(1));
        EXPECT_FALSE(checkpoint->activeSelf());
        EXPECT_EQ(trials->tiv, c.firstTiv + c.checkpoints - 1);

        Seconds(8.96f);
        EXPECT_TRUE(panel->activeSelf());
        Seconds(0.04f);
        EXPECT_FALSE(panel->activeSelf());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TimeTrialTest, OnlyThePlayersCarTaggedPlayerAdvancesTheCheckpoint) {
    trials->Time_Mission_1();
    GameObject& sam = Body("Sam", "dambul");
    GameObject& aiCar = Car("AiCar", false);
    GameObject& bareCar = Body("BareCar", "Player");  // no car controller
    GameObject& playerCar = Car("PlayerCar", true);
    GameObject& wrongTag = Car("Taxi", false, "Vehicle");

    Enter(sam, *checkpoint);  // before any car
    EXPECT_FALSE(trials->Player_Car);
    Enter(aiCar, *checkpoint);
    EXPECT_EQ(trials->Player_Car.get(), &aiCar);
    Enter(bareCar, *checkpoint);
    EXPECT_EQ(trials->Player_Car.get(), &bareCar);
    EXPECT_EQ(trials->tiv, 0);

    Enter(playerCar, *checkpoint);
    EXPECT_EQ(trials->tiv, 1);
    // With the player's car recorded, other colliders still advance nothing.
    Enter(sam, *checkpoint);
    Driving::Board(*wrongTag.GetComponent<Vehicle>());
    Enter(wrongTag, *checkpoint);
    EXPECT_EQ(trials->tiv, 1);
    EXPECT_EQ(trials->Player_Car.get(), &playerCar);
    EXPECT_FLOAT_EQ(timer->currntTime, 105);  // the countdown is not running: its object is inactive
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TimeTrialTest, StartingATrialDuringAnotherRestartsTheCountdownAndLosesTheProgress) {
    GameObject& car = Car("Car", true);
    trials->Time_Mission_1();
    DriveThrough(car, 4);
    EXPECT_EQ(trials->tiv, 4);
    EXPECT_FLOAT_EQ(timer->currntTime, 120);

    trials->Time_Mission_2();
    EXPECT_EQ(trials->tiv, 15);
    ExpectAt(*checkpoint, {623.04f, 24.7347f, 1641.52f}, {0, 52.3f, 0});
    EXPECT_FLOAT_EQ(timer->currntTime, 100);

    // An index past the last checkpoint moves nothing and pays nothing.
    trials->tiv = 33;
    Enter(car, *checkpoint);
    EXPECT_EQ(trials->tiv, 33);
    ExpectAt(*checkpoint, {623.04f, 24.7347f, 1641.52f}, {0, 52.3f, 0});
    EXPECT_EQ(Point::money, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Frames of 0.5 s from 12 s: the display rounds half away from zero, the warning starts at 10 s
// left, and at 0 the trial fails in slow motion with the controls hidden.
TEST_F(TimeTrialTest, CountdownShowsWholeSecondsWarnsFromTenAndFailsAtZero) {
    timer->missionTime = 12;
    failed->SetActive(true);
    timerObject->SetActive(true);
    World::Current().Frame(0.5f);  // Start, then the first tick
    EXPECT_FALSE(failed->activeSelf());
    EXPECT_TRUE(display->activeSelf());
    EXPECT_EQ(display->GetComponent<Animator>()->state(), "Time Anim");
    Text& text = *display->GetComponent<Text>();
    EXPECT_EQ(text.text(), "12");  // 11.5
    EXPECT_FALSE(warning->activeSelf());

    struct Tick {
        const char* shown;
        bool warning;
    };
    const Tick ticks[] = {{"11", false}, {"11", false}, {"10", true}, {"10", true}};  // 11, 10.5, 10, 9.5
    for (const Tick& t : ticks) {
        World::Current().Frame(0.5f);
        EXPECT_EQ(text.text(), t.shown);
        EXPECT_EQ(warning->activeSelf(), t.warning) << t.shown;
    }
    for (int i = 0; i < 18; ++i) World::Current().Frame(0.5f);  // down to 0.5
    EXPECT_EQ(text.text(), "1");
    EXPECT_TRUE(timer->missionStarted);
    EXPECT_TRUE(controls->activeSelf());

    World::Current().Frame(0.5f);
    EXPECT_EQ(text.text(), "0");
    EXPECT_FLOAT_EQ(Time::timeScale, 0.4f);
    EXPECT_TRUE(failed->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(timer->missionStarted);
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_FALSE(display->activeSelf());
    EXPECT_EQ(display->GetComponent<Animator>()->state(), "New State");

    const float left = timer->currntTime;
    Step(10);
    EXPECT_FLOAT_EQ(timer->currntTime, left);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.4f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TimeTrialTest, AFailedTrialCanStillBeDrivenToItsEndAndPays) {
    GameObject& car = Car("Car", true);
    timer->missionTime = 0.5f;
    timerObject->SetActive(true);
    Step();
    trials->Time_Mission_3();
    Enter(car, *checkpoint);  // 5 s more
    Seconds(5.5f);
    ASSERT_TRUE(failed->activeSelf());
    EXPECT_EQ(trials->tiv, 26);  // the checkpoint stays where it was
    ExpectAt(*checkpoint, {603.74f, 24.7347f, 2364.81f}, {0, 93.49f, 0});

    DriveThrough(car, 7);  // physics steps now come every third frame
    EXPECT_EQ(trials->tiv, 32);
    EXPECT_EQ(Point::money, 4000);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace missionstest
