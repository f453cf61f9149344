// The circuit race: the start prompt for the player's car, the timed sequence from the prompt to the
// completion panel with the finish closed for its first 25 s, who counts at the start and at the
// finish; and the timed text.
#include "MissionsTestSupport.h"

#include "game/missions/Racing_Mission.h"
#include "game/missions/TextTimer.h"

#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace missionstest {
namespace {

// The start instance on its own volume; the finish instance on the smoke object, whose box collider
// is disabled until the finish opens. The prompt's button is bound to the start's Racing_Start_Invoke.
class RacingTest : public MissionsTest {
protected:
    // Builds the scene in the state before a race: the rival hidden and kinematic, the prompt,
    // arrow and finish hidden, the traffic on. The rival has no gravity, so it does not fall once
    // it is released. The button is added after both missions are wired, because its click needs
    // the start instance as its target.
    void SetUp() override {
        MissionsTest::SetUp();
        rival = &Car("Rival", false, "RacingCar");
        rival->SetActive(false);
        rival->AddComponent<Rigidbody>()->isKinematic = true;
        rival->GetComponent<Rigidbody>()->useGravity = false;
        fade = Make("Fade").AddComponent<Animator>().get();
        numbers = Make("Numbers").AddComponent<Animator>().get();
        GameObject& promptObject = Make("StartPrompt", false);
        prompt = promptObject.AddComponent<Animator>().get();
        blur = Make("Blur").AddComponent<Animator>().get();
        blur->SetEnabled(false);
        controls = Make("CarControls").AddComponent<Canvas>().get();
        arrow = &Make("Arrow", false);
        traffic = &Make("TrafficAI");
        smoke = &Volume("Smoke", Vector3(400, 0, 0), false);
        smoke->GetComponent<BoxCollider>()->SetEnabled(false);
        completed = &Make("RaceCompleted", false);

        start = &Wire(Volume("RaceStart", Vector3(100, 0, 0)), 0);
        finish = &Wire(*smoke, 1);
        Ref<Button> button = promptObject.AddComponent<Button>();
        button->onClick.calls.push_back({Ref<Component>(start), "Racing_Start_Invoke", nullptr});
        Step();
    }
    // Both instances share the same scene objects and differ only in Trig_tiv, 0 for the start and
    // 1 for the finish.
    Racing_Mission& Wire(GameObject& on, int role) {
        Racing_Mission& r = *on.AddComponent<Racing_Mission>();
        r.Car_Other_Player = rival;
        r.Mut_Bacacum = Ref<Animator>(fade);
        r.Start_Number_Anim = Ref<Animator>(numbers);
        r.Start_Button = Ref<Animator>(prompt);
        r.Blure_Effect = Ref<Animator>(blur);
        r.Canvas_car = Ref<Canvas>(controls);
        r.Arrow = arrow;
        r.Ai_Controller = traffic;
        r.Smoke_Effect = smoke;
        r.Mission_Completed_Racing = completed;
        r.Trig_tiv = role;
        return r;
    }
    // Counts from the animation trace, and the total runs on through the whole test, so a second
    // fade reads as 2.
    int Fades() const { return Plays("Fade plays Mtecucich 0"); }

    GameObject* rival = nullptr;
    Animator* fade = nullptr;
    Animator* numbers = nullptr;
    Animator* prompt = nullptr;
    Animator* blur = nullptr;
    Canvas* controls = nullptr;
    GameObject* arrow = nullptr;
    GameObject* traffic = nullptr;
    GameObject* smoke = nullptr;
    GameObject* completed = nullptr;
    Racing_Mission* start = nullptr;
    Racing_Mission* finish = nullptr;
};

// Times are counted from the click: the grid at 1 s, the release at 4 s, the finish opening at 29
// s and the completion panel 1 s after the finish counts. Each wait is split so that the last
// frame of 0.02 s stands alone, which proves that the event comes on that frame and not earlier.
TEST_F(RacingTest, TheRaceRunsFromThePromptToTheFinishThatOpensTwentyFiveSecondsAfterTheStart) {
    GameObject& car = Car("Car", true);
    Enter(car, start->gameObject());
    EXPECT_FALSE(controls->enabled());
    EXPECT_TRUE(prompt->gameObject().activeSelf());
    EXPECT_TRUE(blur->enabled());
    EXPECT_EQ(blur->state(), "Blure_Anim");
    EXPECT_EQ(prompt->state(), "Racing_Anim");

    ASSERT_TRUE(prompt->GetComponent<Button>()->Click());
    EXPECT_EQ(Fades(), 1);
    EXPECT_FALSE(traffic->activeSelf());
    Seconds(0.98f);
    EXPECT_EQ(numbers->state(), "");
    Seconds(0.02f);  // 1 s: the numbers, the car on the grid
    EXPECT_EQ(numbers->state(), "Tver");
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_TRUE(smoke->activeSelf());
    EXPECT_TRUE(rival->activeSelf());
    // The heading is compared as a wrapped difference, so a car reporting 281.65 degrees matches
    // -78.35: the gap of 360 wraps to 0.
    ExpectAt(car, {294.79f, 18.42f, 1017.4f}, {0, -78.35f, 0});
    EXPECT_TRUE(rival->GetComponent<Rigidbody>()->isKinematic);
    Seconds(2.98f);
    EXPECT_TRUE(rival->GetComponent<Rigidbody>()->isKinematic);
    Seconds(0.02f);  // 4 s: the rival is released
    EXPECT_FALSE(rival->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(controls->enabled());
    EXPECT_EQ(blur->state(), "Blure_Anim minus");

    // The finish is closed: the car waits inside the smoke until it opens.
    car.transform().SetPosition(smoke->transform().position());
    Seconds(24.98f);
    EXPECT_FALSE(smoke->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(Fades(), 1);
    Seconds(0.02f);  // 29 s
    EXPECT_TRUE(smoke->GetComponent<BoxCollider>()->enabled());
    // The car has been inside all along, so one more physics step is needed for the newly enabled
    // box to report it.
    StepPhysics();
    EXPECT_EQ(finish->My_Car_Trans.get(), &car);
    EXPECT_EQ(Fades(), 2);
    // The fade starts as soon as the finish counts, while the panel and the clearing of the track
    // wait another second behind it.
    EXPECT_FALSE(completed->activeSelf());

    Seconds(1.f);
    EXPECT_FALSE(rival->activeSelf());
    EXPECT_FALSE(numbers->gameObject().activeSelf());
    EXPECT_FALSE(prompt->gameObject().activeSelf());
    EXPECT_TRUE(traffic->activeSelf());
    EXPECT_FALSE(smoke->activeSelf());
    EXPECT_TRUE(completed->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RacingTest, AtTheStartOnlyThePlayersCarOpensThePrompt) {
    GameObject& sam = Body("Sam", "dambul");
    GameObject& aiCar = Car("AiCar", false);
    Enter(sam, start->gameObject());
    EXPECT_FALSE(start->My_Car_Trans);
    // This car carries the tag Player, the default in Car, just like a driven one. It is recorded
    // as the car at the start, yet the prompt stays shut because the player is not seated in it,
    // so the tag alone does not decide.
    Enter(aiCar, start->gameObject());
    EXPECT_EQ(start->My_Car_Trans.get(), &aiCar);
    EXPECT_FALSE(prompt->gameObject().activeSelf());
    EXPECT_TRUE(controls->enabled());
    EXPECT_FALSE(blur->enabled());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RacingTest, AnOpenFinishCountsAnyColliderOnceTheRecordedCarIsThePlayers) {
    smoke->SetActive(true);
    // Opens the finish directly, without running the 29 s sequence. Nothing has been recorded in
    // My_Car_Trans at this point.
    finish->Finish_Trig();
    GameObject& car = Car("Car", true);
    rival->SetActive(true);
    Enter(*rival, *smoke);  // no car recorded yet
    // Completion follows a counted entry by 1 s, so 1.1 s leaves five frames to spare before the
    // panel is judged.
    Seconds(1.1f);
    EXPECT_FALSE(completed->activeSelf());

    Enter(car, *smoke);
    Leave(car);
    Seconds(1.1f);
    ASSERT_TRUE(completed->activeSelf());
    // The completed race switched the rival and the finish off; with them back, the rival alone counts.
    completed->SetActive(false);
    smoke->SetActive(true);
    rival->SetActive(true);
    // The player's car stays recorded from the earlier pass, and that is what lets the rival's
    // entry count now when it did not before.
    Enter(*rival, *smoke);
    Seconds(1.1f);
    EXPECT_TRUE(completed->activeSelf());
    // One fade for each entry that counted: the player's car and the rival's second try. The
    // rival's first entry added none.
    EXPECT_EQ(Fades(), 2);
}

TEST_F(RacingTest, PressingThePromptAgainSchedulesTheSequenceAgain) {
    GameObject& car = Car("Car", true);
    Enter(car, start->gameObject());
    ASSERT_TRUE(prompt->GetComponent<Button>()->Click());
    Seconds(0.5f);
    // The second press neither cancels nor replaces the first. The two sequences reach the numbers
    // at 1 s and 1.5 s, and both fall within the 1.5 s that this test runs.
    ASSERT_TRUE(prompt->GetComponent<Button>()->Click());
    Seconds(1.f);
    EXPECT_EQ(Plays("Numbers plays Tver"), 2);
}

TEST_F(MissionsTest, TextTimerShowsItsTextFromTwoSecondsAndRemovesItAtTen) {
    GameObject& txt = Make("Hint");
    Ref<Text> text = txt.AddComponent<Text>();
    text->SetEnabled(false);
    Make("Timer").AddComponent<TextTimer>()->Txt = txt;
    // The Ref turns false once the object is destroyed, so the removal can be tested without
    // touching the object through txt.
    Ref<GameObject> hint(txt);
    Step();  // Start, at 0.02 s
    // Both delays count from Start at 0.02 s, not from zero. This wait ends at 2.00 s, with the
    // text still off, and the next frame, at 2.02 s, turns it on. In the same way the object is
    // still there at 10.00 s and gone at 10.02 s.
    Seconds(1.98f);
    EXPECT_FALSE(text->enabled());
    Step();
    EXPECT_TRUE(text->enabled());
    Seconds(7.98f);
    EXPECT_TRUE(hint);
    Step();
    EXPECT_FALSE(hint);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace missionstest
