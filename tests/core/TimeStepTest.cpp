// Physics steps per frame and the clocks (World.h step 1 and 2).
#include "CoreTestSupport.h"

namespace coretest {
namespace {

using TimeStepTest = CoreTest;

// Counts the 0.02 s physics steps that frames of various lengths run, and checks what the clocks
// read inside and after them. Scaled frame time gathers until it fills a step, so short frames may
// run none, while a long frame is cut off at 0.3333 s. A StepCase pairs a frame length, scale and
// frame count with the FixedUpdate total expected over those frames.
struct StepCase {
    float dt;
    float timeScale;
    int frames;
    size_t steps;
};

TEST_F(TimeStepTest, FixedUpdateCountFollowsAccumulatedGameTime) {
    const StepCase cases[] = {
        {1.f / 60, 1, 6, 5},     // five 0.02 s steps in 0.1 s
        {1.f / 60, 1, 60, 50},   // a second of frames
        {1.f / 60, 1, 600, 500},
        {1.f / 60, 0.5f, 60, 25},
        {1.f / 60, 0, 60, 0},
        {0.02f, 1, 10, 10},
        {1.f / 30, 1, 3, 5},
        {0.3333f, 1, 1, 16},
        {1.0f, 1, 1, 16},  // at most 0.3333 s of steps in a frame
        {5.0f, 1, 3, 48},  // the backlog beyond that is dropped, not carried on
    };
    // 0.3333 / 0.02 is about 16.7, so a capped frame runs 16 steps and three of them 48; carrying
    // the remainders over would make it 49.
    for (const StepCase& c : cases) {
        // Has to come before timeScale is set, because it puts the scale back to 1 along with the
        // clocks.
        World::Current().BeginRun();
        SceneBuild s;
        s.Rec(s.Add("O"));
        s.Attach();
        Time::timeScale = c.timeScale;
        TakeLog();
        Frames(c.frames, c.dt);
        EXPECT_EQ(CountOf(TakeLog(), "O:FixedUpdate"), c.steps)
            << "dt " << c.dt << " x" << c.frames << " at scale " << c.timeScale;
    }
}

TEST_F(TimeStepTest, DroppedBacklogLeavesNoBurstForLaterFrames) {
    SceneBuild s;
    s.Rec(s.Add("O"));
    s.Attach();
    Frames(1, 2.0f);
    TakeLog();
    // These frames hold 0.1 s, about five steps, and the range below allows for a fraction already
    // waiting. A kept backlog from the 2 s frame would show as up to 16 steps a frame.
    Frames(6, 1.f / 60);
    const size_t steps = CountOf(TakeLog(), "O:FixedUpdate");
    EXPECT_GE(steps, 4u);
    EXPECT_LE(steps, 6u);
}

TEST_F(TimeStepTest, ClocksInsideFixedUpdateAndUpdate) {
    SceneBuild s;
    Recorder& r = s.Rec(s.Add("O"));
    std::vector<float> fixedDelta, frameDelta, unscaled;
    r.on["FixedUpdate"] = [&](Recorder&) { fixedDelta.push_back(Time::deltaTime); };
    r.on["Update"] = [&](Recorder&) {
        frameDelta.push_back(Time::deltaTime);
        unscaled.push_back(Time::unscaledDeltaTime);
    };
    s.Attach();
    Time::timeScale = 2;
    // Three frames of 0.05 s at scale 2 make 0.3 s of game time, which is 15 steps of 0.02 s; the
    // unscaled clocks see 0.15 s.
    Frames(3, 0.05f);

    ASSERT_EQ(fixedDelta.size(), 15u);
    for (float d : fixedDelta) EXPECT_FLOAT_EQ(d, 0.02f);
    for (float d : frameDelta) EXPECT_FLOAT_EQ(d, 0.1f);
    for (float d : unscaled) EXPECT_FLOAT_EQ(d, 0.05f);
    EXPECT_FLOAT_EQ(Time::time, 0.3f);
    EXPECT_FLOAT_EQ(Time::unscaledTime, 0.15f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup, 0.15f);
    EXPECT_NEAR(Time::fixedTime, 0.3f, 1e-5);
    EXPECT_EQ(Time::frameCount, 3);
}

// The time-scale trace names the component whose callback changed it, also when that callback then
// woke others before returning.
TEST_F(TimeStepTest, TheTimeScaleLineNamesTheComponentThatChangedIt) {
    testsupport::TraceCapture capture;
    SceneBuild build;
    GameObject& timer = build.Add("Timer");
    Recorder& countdown = build.Rec(timer, "Countdown");
    GameObject& panel = build.Add("Panel");
    build.Rec(panel);
    build.Attach();
    // Panel is attached active and then switched off, so that SetActive(true) inside Timer's
    // Update has an OnEnable to run.
    panel.SetActive(false);
    countdown.on["Update"] = [&](Recorder&) {
        countdown.on.erase("Update");
        Time::timeScale = 0.4f;
        panel.SetActive(true);
    };
    Frames(1);
    const std::vector<std::string> lines = capture.Of(TraceKind::Time);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("time scale 0.4"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("'Timer'"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("Panel"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace coretest
