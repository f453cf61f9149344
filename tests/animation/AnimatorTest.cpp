/*
 * Checks how an Animator moves its state time and fires the events of the playing state. The
 * fixture gives each test an object with an Animator and a Footsteps component; events built by a
 * helper call Footsteps, which records the game time of the call. Tests describe states, play one,
 * step frames of 0.1 s and compare the recorded times with the event times. The last tests read
 * states from scene text, both good and malformed.
 */
#include "AnimationTestSupport.h"

#include "platform/core/FieldPath.h"

namespace animation_test {
namespace {

// Must equal the frame time that the AnimationTest constructor sets, since the firing window below
// is one frame wide.
constexpr float kDt = 0.1f;
// Absorbs the rounding that builds up when 0.1 s steps are summed as floats.
constexpr float kSlack = 1e-3f;

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it clears the recorded calls and starts the run in which
        // the objects below are created.
        AnimationTest::SetUp();
        sam = GameObject::Create("Sam");
        // Events made by State() point at this component, so it has to exist before a test builds
        // a state.
        steps = sam->AddComponent<Footsteps>();
        animator = sam->AddComponent<Animator>();
    }
    // Builds a state with one event per entry of times, in the order given, each calling the same
    // operation on this test's Footsteps. A test that needs mixed operations edits the result.
    AnimatorState State(const std::string& name, float length, bool loop, std::vector<float> times,
                        const char* operation = "Step") {
        AnimatorState s{name, length, loop, {}};
        for (float t : times) {
            AnimatorEvent e{t, {}};
            e.call.calls.push_back({Ref<Component>(steps.get()), operation, nullptr});
            s.events.push_back(std::move(e));
        }
        return s;
    }
    static std::vector<float> CallTimes() {
        std::vector<float> out;
        for (const auto& c : Footsteps::calls) out.push_back(c.time);
        return out;
    }
    // Each call came in the frame whose step passed its event's time (started at `start`).
    static void ExpectFiredAt(const std::vector<float>& eventTimes, float start = 0) {
        const std::vector<float> fired = CallTimes();
        // Checked first because the loop indexes both lists. A failing ASSERT leaves this helper
        // only; the calling test goes on.
        ASSERT_EQ(fired.size(), eventTimes.size());
        for (size_t i = 0; i < fired.size(); ++i) {
            // An event at 0.25 is passed by the step from 0.2 to 0.3, so its call is recorded at
            // about 0.3, inside the window 0.25 to 0.35.
            EXPECT_GE(fired[i], start + eventTimes[i] - kSlack) << "call " << i;
            EXPECT_LE(fired[i], start + eventTimes[i] + kDt + kSlack) << "call " << i;
        }
    }

    Ref<GameObject> sam;
    Ref<Footsteps> steps;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, EventsFireAsTheStateTimePassesThem) {
    struct Case {
        bool loop;
        std::vector<float> events;
        std::vector<float> expected;  // seconds after Play, over 2.5 s
    };
    // 25 frames of 0.1 s cover two and a half cycles of the 1 s state. Looping, the event at 0
    // fires again as each cycle begins (0, 1, 2); played once, an event at the very end still
    // fires.
    for (const Case& c : {
             Case{false, {0, 0.25f, 1}, {0, 0.25f, 1}},                          // once, holding at the end
             Case{true, {0, 0.25f}, {0, 0.25f, 1, 1.25f, 2, 2.25f}},             // every cycle
             Case{true, {0.75f, 0.25f}, {0.25f, 0.75f, 1.25f, 1.75f, 2.25f}},    // in time order
         }) {
        SCOPED_TRACE(::testing::Message() << "loop " << c.loop << ", " << c.events.size() << " events");
        Footsteps::calls.clear();
        animator->states.list = {State("Walk", 1, c.loop, c.events)};
        // The clock is not reset between cases, so expected times count from this Play.
        const float start = Time::time;
        animator->Play("Walk");
        Frames(25);
        ExpectFiredAt(c.expected, start);
    }
}

TEST_F(AnimatorTest, SpeedScalesTheStateTimeAndADisabledAnimatorHoldsStill) {
    animator->states.list = {State("Run", 2, false, {1, 1.8f})};
    animator->speed = 2;
    animator->Play("Run");
    Frames(5);  // 0.5 s of game time is 1 s of state time
    ASSERT_EQ(Footsteps::calls.size(), 1u);
    EXPECT_NEAR(animator->stateTime(), 1.f, kSlack);

    // Ten frames at speed 2 would be 2 s of state time, enough to reach the event at 1.8 if the
    // disabled animator still advanced.
    animator->SetEnabled(false);
    Frames(10);
    EXPECT_EQ(Footsteps::calls.size(), 1u);
    // Switching the object off and on while the animator is disabled must not rewind the state.
    sam->SetActive(false);
    sam->SetActive(true);
    animator->SetEnabled(true);
    // State time goes from 1 to 1.6, short of the event at 1.8; the two frames after that carry it
    // to 2.
    Frames(3);
    EXPECT_EQ(Footsteps::calls.size(), 1u);
    Frames(2);  // reaches 1.8 from where it stood
    EXPECT_EQ(Footsteps::calls.size(), 2u);
}

TEST_F(AnimatorTest, PlayRecordsTracesAndRestartsTheState) {
    animator->states.list = {State("Walk", 1, false, {0.5f})};
    animator->Play("Walk");
    Frames(3);
    // The first Play ran for 0.3 s, short of the event at 0.5, so the single call expected below
    // can only come from the restart.
    animator->Play("Walk");  // from the start again: the event is 0.5 s away once more
    const float restart = Time::time;
    Frames(10);
    ExpectFiredAt({0.5f}, restart);
    EXPECT_EQ(animator->state(), "Walk");
    EXPECT_EQ(Traced(TraceKind::Animation), (std::vector<std::string>{"Sam plays Walk", "Sam plays Walk"}));

    // The reflected run-time field reads the state, and setting it plays, as the runner's `set` does.
    EXPECT_EQ(FormatFieldPath(*animator, "state"), "Walk");
    WriteFieldPath(*animator, "state", std::string("Dialog_Talk"));
    EXPECT_EQ(animator->state(), "Dialog_Talk");  // not described: recorded and traced, nothing to time
    EXPECT_EQ(Traced(TraceKind::Animation).back(), "Sam plays Dialog_Talk");
    Frames(3);
    EXPECT_EQ(Footsteps::calls.size(), 1u);
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldStatesStep) {
    // Switch plays "Other" on whatever this points at; here it is the animator that is firing the
    // event.
    steps->other = animator;
    AnimatorState walk = State("Walk", 1, false, {0.2f, 0.2f, 0.5f}, "Switch");
    // The second event shares the time 0.2 with the first. Making it a plain Step shows that even
    // events due in the same step are dropped once another state plays.
    walk.events[1].call.calls[0].operation = "Step";
    animator->states.list = {walk, State("Other", 1, false, {0.3f})};
    animator->Play("Walk");
    Frames(10);
    // Switch at 0.2 plays "Other": the rest of "Walk" never fires, and "Other" times its event from then.
    ASSERT_EQ(Footsteps::calls.size(), 2u);
    EXPECT_EQ(animator->state(), "Other");
    // Switch records a call before it plays "Other", so the first entry marks the start of that
    // state and the gap is its event time, give or take a frame.
    const float gap = Footsteps::calls[1].time - Footsteps::calls[0].time;
    EXPECT_GE(gap, 0.3f - kSlack);
    EXPECT_LE(gap, 0.3f + kDt + kSlack);
}

TEST_F(AnimatorTest, PlayOnAnInactiveObjectRecordsTheStateAndRunsItOnceActive) {
    animator->states.list = {State("Open", 1, false, {0})};
    sam->SetActive(false);
    animator->Play("Open");
    EXPECT_EQ(animator->state(), "Open");
    // No state time passes while the object is inactive, so even the event at 0 waits for the
    // first active frame.
    Frames(3);
    EXPECT_TRUE(Footsteps::calls.empty());
    sam->SetActive(true);
    Frames(1);
    EXPECT_EQ(Footsteps::calls.size(), 1u);
}

TEST_F(AnimatorTest, ParametersReadWhatWasSetAndZeroOtherwise) {
    EXPECT_FALSE(animator->GetBool("ccrouch"));
    EXPECT_EQ(animator->GetFloat("Speed"), 0.f);
    animator->SetBool("ccrouch", true);
    animator->SetFloat("Speed", 2.5f);
    EXPECT_TRUE(animator->GetBool("ccrouch"));
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
    animator->SetBool("ccrouch", false);
    EXPECT_FALSE(animator->GetBool("ccrouch"));
}

TEST_F(AnimatorTest, StatesLoadFromASceneFileAndCopiesCallTheirOwnObjects) {
    // "Idle" gives no fields and takes the defaults, among them a length of 1. The event call
    // names its object by scene id, which the copy below must map to itself.
    auto ids = Load(R"({"objects": [{"id": "sam", "name": "Hero", "components": [
        {"type": "Footsteps"},
        {"type": "Animator", "state": "Walk", "states": {
            "Walk": {"length": 0.5, "loop": true, "events": [{"time": 0.2, "call": "@sam:Footsteps.Step"}]},
            "Idle": {}}}]}]})");
    ASSERT_TRUE(ids) << loadError;
    Ref<Animator> hero = (*ids)["sam"]->GetComponent<Animator>();
    ASSERT_EQ(hero->states.list.size(), 2u);
    EXPECT_EQ(hero->states.list[1].name, "Idle");
    EXPECT_EQ(hero->states.list[1].length, 1.f);
    EXPECT_EQ(hero->state(), "Walk");  // the scene's state runs from the start

    Ref<GameObject> copy = Instantiate(*(*ids)["sam"]);
    // Step reads the object's name when it is called, so renaming before any frame is enough to
    // tell the two apart.
    copy->name = "Copy";
    // With a length of 0.5 the event at 0.2 falls at about 0.2 and 0.7.
    Frames(10);  // one second: two cycles each
    int heroCalls = 0, copyCalls = 0;
    for (const auto& c : Footsteps::calls) (c.who == "Hero" ? heroCalls : copyCalls)++;
    EXPECT_EQ(heroCalls, 2);
    EXPECT_EQ(copyCalls, 2);
    // Starting the state named in the scene writes no "plays" line, unlike a call to Play.
    EXPECT_TRUE(Traced(TraceKind::Animation).empty());
}

TEST_F(AnimatorTest, BadStatesAreRefusedNamingTheState) {
    struct Case {
        const char* states;
        const char* mentions;
    };
    for (const Case& c : {
             Case{R"(["Walk"])", "expected an object of states"},
             Case{R"({"Walk": {"lenght": 1}})", "Walk: \"lenght\" is not a field of AnimatorState"},
             Case{R"({"Walk": {"name": "Run"}})", "named by its key"},
             Case{R"({"Walk": {"events": [{"time": 0.1, "call": "@nobody:Footsteps.Step"}]}})", "nobody"},
             Case{R"({"Walk": {"events": [{"time": 0.1, "call": "@sam:Footsteps.Jump"}]}})", "Jump"},
         }) {
        // The text around the states is valid and "@sam" exists, so a refusal can only come from
        // the states of the case.
        const std::string json = std::string(R"({"objects": [{"id": "sam", "name": "Sam", "components": [)") +
                                 R"({"type": "Footsteps"}, {"type": "Animator", "states": )" + c.states + "}]}]}";
        EXPECT_FALSE(Load(json)) << c.states;
        EXPECT_NE(loadError.find(c.mentions), std::string::npos) << loadError;
    }
}

}  // namespace
}  // namespace animation_test
