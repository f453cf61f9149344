// Timed routines (Routine.h): waits, nesting, stopping, refusal and faults.
#include "CoreTestSupport.h"

#include <stdexcept>

namespace coretest {
namespace {

using V = std::vector<std::string>;

// Starts routines on one recorder, advances the world frame by frame, and checks in which frame
// their notes appear. SetUp leaves r on an active, attached object with an empty log; the world
// owns it, so r is good only until a test destroys it or moves to another run. Routines note lines
// beginning with "r.", which Notes picks out from the ordinary callbacks. Faults land in errors
// instead of reaching the test, and a routine count of 0 at the end shows that nothing was left
// waiting.
class RoutineTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneBuild s;
        r = &s.Rec(s.Add("O"));
        s.Attach();
        TakeLog();
    }
    // Only the routine's own notes.
    static V Notes(const V& log) {
        V out;
        for (const std::string& e : log)
            if (e.find(":r.") != std::string::npos) out.push_back(e);
        return out;
    }
    Recorder* r = nullptr;
};

// A routine keeps the reference to its recorder across the waits, so the recorder must live as
// long as the routine can resume.
Routine Waiting(Recorder& r, RoutineWait::Kind kind, float seconds) {
    r.Note("r.begin");
    if (kind == RoutineWait::Kind::GameTime) co_await WaitForSeconds(seconds);
    if (kind == RoutineWait::Kind::RealTime) co_await WaitForSecondsRealtime(seconds);
    r.Note("r.end");
}

TEST_F(RoutineTest, TimedWaitsResumeOnTheirClock) {
    struct Case {
        RoutineWait::Kind kind;
        float seconds, timeScale;
        int frame;  // frames of 0.1 s until the routine ends; 0: not within 40
    };
    // At scale 0.5 a 0.1 s frame adds 0.05 s of game time, so 0.5 s takes 10 frames; at scale 0 it
    // never passes, while real time still needs 5. A wait of 0 still costs a frame. Three frames
    // of 0.1f add up exactly to about 0.3000000045, just under 0.3f at 0.3000000119, so a bare
    // comparison would slip to frame 4.
    const Case cases[] = {
        {RoutineWait::Kind::GameTime, 0.5f, 1, 5},
        {RoutineWait::Kind::GameTime, 0.5f, 0.5f, 10},
        {RoutineWait::Kind::GameTime, 0.5f, 0, 0},
        {RoutineWait::Kind::GameTime, 0, 1, 1},
        {RoutineWait::Kind::GameTime, 0.3f, 1, 3},
        {RoutineWait::Kind::RealTime, 0.5f, 1, 5},
        {RoutineWait::Kind::RealTime, 0.5f, 0.5f, 5},
        {RoutineWait::Kind::RealTime, 0.5f, 0, 5},
    };
    for (const Case& c : cases) {
        World::Current().BeginRun();
        Recorder& o = *GameObject::Create("O")->AddComponent<Recorder>();
        // Set for each case, so that none inherits the scale of the one before.
        Time::timeScale = c.timeScale;
        TakeLog();
        EXPECT_TRUE(o.StartCoroutine(Waiting(o, c.kind, c.seconds)));
        EXPECT_EQ(TakeLog(), V{"O:r.begin"}) << "a routine runs at once up to its first wait";
        EXPECT_EQ(FrameOf("O:r.end", 40, 0.1f), c.frame)
            << (c.kind == RoutineWait::Kind::GameTime ? "WaitForSeconds " : "WaitForSecondsRealtime ") << c.seconds
            << " at scale " << c.timeScale;
    }
}

TEST_F(RoutineTest, WaitForSecondsEndsInTheSameFrameAsAnInvokeOfTheSameDelay) {
    // Float clocks round; a wait of k frames' worth of time must not slip into frame k + 1.
    for (int before = 0; before < 4; ++before)
        for (int k = 1; k <= 30; ++k) {
            World::Current().BeginRun();
            Recorder& o = *GameObject::Create("O")->AddComponent<Recorder>();
            // The frames run beforehand shift the starting time, so the same delay meets different
            // rounding.
            Frames(before, 0.1f);
            o.StartCoroutine(Waiting(o, RoutineWait::Kind::GameTime, k * 0.1f));
            o.Invoke("Op", k * 0.1f);
            TakeLog();
            // All k frames are logged together, so this catches a late end but not an early one;
            // DueTimesStayExactInALongRun checks the frame before as well.
            Frames(k, 0.1f);
            const V log = TakeLog();
            EXPECT_EQ(CountOf(log, "O:Op"), 1u) << before << " frames in, " << k << " frames' wait";
            EXPECT_EQ(CountOf(log, "O:r.end"), 1u) << before << " frames in, " << k << " frames' wait";
        }
}

TEST_F(RoutineTest, DueTimesStayExactInALongRun) {
    // An hour in, a float clock no longer resolves a frame's worth of rounding: waits, scheduled
    // operations and timed destroys must still end in the frame their delay reaches.
    Frames(3600, 1.0f);
    // Each trial goes on from where the last one stopped, so the 60 frames in all start their
    // delays at many different times. Near 3600 neighbouring floats are about 0.00024 apart.
    for (int trial = 0; trial < 20; ++trial) {
        const int n = 1 + trial % 5;
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << n << " frames");
        r->StartCoroutine(Waiting(*r, RoutineWait::Kind::GameTime, n * 0.1f));
        r->Invoke("Op", n * 0.1f);
        Ref<GameObject> doomed = GameObject::Create("Doomed");
        Destroy(doomed, n * 0.1f);
        TakeLog();
        // With n = 1 no frame runs here, and the checks below look at the state right after the
        // start.
        Frames(n - 1, 0.1f);
        V log = TakeLog();
        EXPECT_EQ(CountOf(log, "O:Op") + CountOf(log, "O:r.end"), 0u);
        EXPECT_TRUE(doomed);
        Frames(1, 0.1f);
        log = TakeLog();
        EXPECT_EQ(CountOf(log, "O:Op"), 1u);
        EXPECT_EQ(CountOf(log, "O:r.end"), 1u);
        EXPECT_FALSE(doomed);
    }
}

// Notes the current frame number before each wait. The first note comes during StartCoroutine, and
// "r.done" comes one frame after the last number.
Routine EveryFrame(Recorder& r, int times) {
    for (int i = 0; i < times; ++i) {
        r.Note("r." + std::to_string(Time::frameCount));
        co_await NextFrame();
    }
    r.Note("r.done");
}

TEST_F(RoutineTest, NextFrameResumesInTheFollowingFrame) {
    r->StartCoroutine(EveryFrame(*r, 3));
    // Started before any frame, it notes 0 at once, 1 and 2 in the next two frames, and ends in
    // the third; the fourth shows that it stays ended.
    Frames(4);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.0", "O:r.1", "O:r.2", "O:r.done"}));

    // Started during a frame's Update, the first resume is in the next frame.
    r->on["Update"] = [](Recorder& self) {
        self.on.erase("Update");
        self.StartCoroutine(EveryFrame(self, 1));
    };
    // This is frame 5. Routines resume after Update, so one started in Update must be passed over
    // until the next frame, or "r.done" would already appear here.
    Frames(1);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.5"}));
    Frames(1);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.done"}));
    EXPECT_EQ(World::Current().routines().count(), 0u);
}

// The flag is held by reference so that the condition sees later changes; the caller's variable
// must outlive the wait.
Routine Until(Recorder& r, const bool& flag) {
    r.Note("r.begin");
    co_await WaitUntil([&flag] { return flag; });
    r.Note("r.end");
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstFrameItsConditionHolds) {
    bool flag = false;
    r->StartCoroutine(Until(*r, flag));
    Frames(3);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.begin"}));
    flag = true;
    Frames(1);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.end"}));

    // A condition that already holds does not wait at all.
    r->StartCoroutine(Until(*r, flag));
    // The whole routine runs inside StartCoroutine, without a frame, and leaves nothing behind in
    // the count.
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.begin", "O:r.end"}));
    EXPECT_EQ(World::Current().routines().count(), 0u);
}

Routine Inner(Recorder& r, bool fail) {
    r.Note("r.inner begin");
    co_await NextFrame();
    if (fail) throw std::runtime_error("inner failed");
    r.Note("r.inner end");
}

Routine Outer(Recorder& r, bool fail) {
    r.Note("r.outer begin");
    // The inner routine runs at once to its own wait, and Outer goes on in the same frame in which
    // it ends. Nesting thus adds no frame of its own, and a fault inside passes through here.
    co_await Inner(r, fail);
    r.Note("r.outer middle");
    co_await Inner(r, false);
    r.Note("r.outer end");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    r->StartCoroutine(Outer(*r, false));
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.outer begin", "O:r.inner begin"}));
    Frames(1);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.inner end", "O:r.outer middle", "O:r.inner begin"}));
    Frames(1);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.inner end", "O:r.outer end"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(RoutineTest, ExceptionInsideIsLoggedAndEndsTheRoutine) {
    r->StartCoroutine(Outer(*r, true));
    Frames(3);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.outer begin", "O:r.inner begin"}));
    // The fault goes up from Inner through Outer, which does not catch it, and is reported once,
    // for the routine that was started.
    EXPECT_EQ(errors, (V{"Recorder on 'O' in routine: inner failed"}));
    EXPECT_EQ(World::Current().routines().count(), 0u);

    // A fault before the first wait is reported at the start.
    errors.clear();
    r->Target = nullptr;
    // The recorder is a parameter, not a capture: the lambda object is a temporary that is gone
    // after this statement, while parameters are kept in the routine's own frame.
    r->StartCoroutine([](Recorder& self) -> Routine {
        self.Target->SetActive(false);
        // Without a co_ keyword in its body the lambda would not be a coroutine at all.
        co_return;
    }(*r));
    EXPECT_EQ(errors, (V{"Recorder on 'O' in routine: missing reference 'Target'"}));
}

TEST_F(RoutineTest, FailingWaitConditionEndsTheRoutine) {
    r->StartCoroutine([](Recorder& self) -> Routine {
        co_await NextFrame();
        self.Note("r.waiting");
        co_await WaitUntil([&self] {
            if (self.count > 0) throw std::runtime_error("condition failed");
            return false;
        });
        self.Note("r.end");
    }(*r));
    // The first frame brings the routine to its condition, which is false while count is 0; the
    // second tests it again.
    Frames(2);
    r->count = 1;
    // Five frames but one error: the routine is dropped at the first failure, so its condition is
    // not tested again.
    Frames(5);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.waiting"}));
    EXPECT_EQ(errors, (V{"Recorder on 'O' in routine condition: condition failed"}));
    EXPECT_EQ(World::Current().routines().count(), 0u);
}

TEST_F(RoutineTest, WaitConditionMayStartARoutine) {
    bool started = false;
    r->StartCoroutine([](Recorder& self, bool& started) -> Routine {
        co_await WaitUntil([&] {
            // The condition is tested as soon as it is reached, so it has to fail before the first
            // frame; otherwise the new routine would start outside the frame's pass over the
            // waiting ones.
            if (Time::frameCount == 0) return false;
            if (!started) self.StartCoroutine(EveryFrame(self, 1));
            started = true;
            return true;
        });
        self.Note("r.resumed");
    }(*r, started));
    Frames(2);
    // The new routine's first note precedes "r.resumed" because it starts inside the condition. It
    // is not resumed until the following frame, although it joined during the pass.
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.1", "O:r.resumed", "O:r.done"}));
}

TEST_F(RoutineTest, StopCoroutineStopsOnlyThatRoutine) {
    Coroutine first = r->StartCoroutine(EveryFrame(*r, 10));
    Coroutine second = r->StartCoroutine(Waiting(*r, RoutineWait::Kind::GameTime, 0.05f));
    TakeLog();
    r->StopCoroutine(first);
    r->StopCoroutine(Coroutine{});  // an empty handle is ignored
    Frames(5);
    // The wait of 0.05 s ends as usual, and the stopped routine adds no further number.
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.end"}));
    EXPECT_NE(first.id, second.id);
    r->StopCoroutine(second);  // already ended: nothing happens

    // Stopping a routine that waits inside a nested one ends both.
    Coroutine outer = r->StartCoroutine(Outer(*r, false));
    TakeLog();
    r->StopCoroutine(outer);
    Frames(3);
    EXPECT_EQ(Notes(TakeLog()), V{});
    EXPECT_EQ(World::Current().routines().count(), 0u);
}

Routine StoppingAll(Recorder& r) {
    co_await NextFrame();
    r.StopAllCoroutines();
    r.Note("r.after stop");  // runs on to its next wait, and ends there
    co_await NextFrame();
    r.Note("r.never");
}

TEST_F(RoutineTest, StopAllCoroutinesFromInsideARoutine) {
    r->StartCoroutine(EveryFrame(*r, 10));
    r->StartCoroutine(StoppingAll(*r));
    TakeLog();
    Frames(4);
    // EveryFrame was started first and still notes frame 1 before the stop reaches it; after that
    // neither routine resumes.
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.1", "O:r.after stop"}));
    EXPECT_EQ(World::Current().routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    r->StartCoroutine(EveryFrame(*r, 10));
    TakeLog();
    r->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.1"}));

    r->gameObject().SetActive(false);
    r->gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(Notes(TakeLog()), V{}) << "stopped, not paused";

    // The component is still disabled from above; for starting a routine it is enough that the
    // object is active. This starts in frame 4, and that note is dropped.
    r->StartCoroutine(EveryFrame(*r, 10));
    TakeLog();
    Destroy(*r);
    Frames(3);
    EXPECT_EQ(Notes(TakeLog()), (V{"O:r.5"})) << "it runs until the end of the frame that destroys its component";
    EXPECT_EQ(World::Current().routines().count(), 0u);
}

TEST_F(RoutineTest, RefusedOnAnInactiveObject) {
    r->gameObject().SetActive(false);
    Coroutine c = r->StartCoroutine(EveryFrame(*r, 3));
    EXPECT_FALSE(c);
    // Stops the test here if there is no error, as the next line reads the first one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "StartCoroutine: 'O' is not active, so Recorder cannot start a routine");
    Frames(3);
    // The log was not emptied after the refusal, so this also shows that the body never began:
    // calling EveryFrame by itself runs nothing, and the refused start did not run it up to its
    // first wait.
    EXPECT_EQ(Notes(TakeLog()), V{});
}

}  // namespace
}  // namespace coretest
