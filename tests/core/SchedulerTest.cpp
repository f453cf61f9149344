// Operations scheduled by name (Scheduler.h, Component::Invoke).
#include "CoreTestSupport.h"

namespace coretest {
namespace {

using V = std::vector<std::string>;

// Schedules operations by name, runs frames of a chosen length and reads from the log when and in
// which order they ran. SetUp provides two recorders and an empty log; Ops then drops lifecycle
// and per-frame callbacks, so that a comparison sees just Op, Tick and Fail. Schedules belong to
// one component: cancelling on A leaves those of B alone.
class SchedulerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneBuild s;
        a = &s.Rec(s.Add("A"));
        b = &s.Rec(s.Add("B"));
        s.Attach();
        TakeLog();
    }
    // Only the operations of the log.
    static V Ops(const V& log) {
        V out;
        for (const std::string& e : log)
            if (e.ends_with(":Op") || e.ends_with(":Tick") || e.ends_with(":Fail")) out.push_back(e);
        return out;
    }
    Recorder* a = nullptr;
    Recorder* b = nullptr;
};

TEST_F(SchedulerTest, InvokeDelayIsGameTime) {
    struct Case {
        float delay, timeScale, dt;
        // The first frame, counted from 1, whose log holds the operation, or 0 if none of the 40
        // does. At 0.1 s and scale 0.5 a frame adds 0.05 s of game time, so a 1 s delay needs 20
        // frames.
        int frame;
    };
    const Case cases[] = {
        {1.0f, 1, 0.1f, 10},
        {1.0f, 0.5f, 0.1f, 20},  // a slower clock stretches the wait
        {1.0f, 2, 0.1f, 5},
        {0, 1, 0.1f, 1},
        {-3, 1, 0.1f, 1},
        {1.0f, 0, 0.1f, 0},  // a stopped clock never gets there
    };
    for (const Case& c : cases) {
        // Resets clocks and scale for the case and destroys the earlier objects. That includes A
        // and B from SetUp, so a and b must not be used in this loop.
        World::Current().BeginRun();
        Recorder& r = *GameObject::Create("O")->AddComponent<Recorder>();
        Time::timeScale = c.timeScale;
        r.Invoke("Op", c.delay);
        EXPECT_EQ(FrameOf("O:Op", 40, c.dt), c.frame) << "delay " << c.delay << " at scale " << c.timeScale;
    }
}

TEST_F(SchedulerTest, InvokeRepeatingRunsAtFirstDelayThenEveryPeriod) {
    // At 0.1 s a frame the first run at 0.5 s falls in frame 5, and the 1 s period adds ten frames
    // each time: 15, then 25.
    a->InvokeRepeating("Tick", 0.5f, 1.0f);
    std::vector<int> frames;
    for (int frame = 1; frame <= 30; ++frame) {
        Frames(1, 0.1f);
        if (!Ops(TakeLog()).empty()) frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{5, 15, 25}));
    EXPECT_TRUE(a->IsInvoking("Tick"));
    EXPECT_TRUE(errors.empty());

    a->InvokeRepeating("Tick", 0, 0);
    EXPECT_EQ(errors.size(), 1u) << "a period that is not above 0 is refused";
}

TEST_F(SchedulerTest, RepeatingOperationMayCancelItself) {
    a->on["Tick"] = [](Recorder& self) {
        // Cancels from inside the second run, so the scheduler must not put the repeat back once
        // the callback returns; the 20 frames would otherwise take count past 2.
        if (self.count == 2) self.CancelInvoke("Tick");
    };
    a->InvokeRepeating("Tick", 0.1f, 0.1f);
    Frames(20, 0.1f);
    EXPECT_EQ(a->count, 2);
    EXPECT_FALSE(a->IsInvoking());
}

TEST_F(SchedulerTest, CancelAndIsInvoking) {
    a->Invoke("Op", 1);
    a->InvokeRepeating("Tick", 1, 1);
    b->Invoke("Op", 1);
    EXPECT_TRUE(a->IsInvoking());
    EXPECT_TRUE(a->IsInvoking("Op"));
    EXPECT_FALSE(a->IsInvoking("Fail"));

    a->CancelInvoke("Op");
    EXPECT_FALSE(a->IsInvoking("Op"));
    EXPECT_TRUE(a->IsInvoking("Tick"));
    Frames(10, 0.1f);
    EXPECT_EQ(Ops(TakeLog()), (V{"A:Tick", "B:Op"}));
    EXPECT_FALSE(b->IsInvoking()) << "a one-shot operation is no longer scheduled once it ran";

    a->CancelInvoke();
    EXPECT_FALSE(a->IsInvoking());
    Frames(20, 0.1f);
    EXPECT_EQ(Ops(TakeLog()), V{});
}

TEST_F(SchedulerTest, UnknownOperationLogsAnError) {
    a->Invoke("Nope", 0.1f);
    a->InvokeRepeating("Nope", 0.1f, 1);
    // Both errors exist before a frame has run: the name is checked when scheduling, and nothing
    // is queued under an unknown one.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Invoke: 'Nope' is not an operation of Recorder on 'A'");
    EXPECT_FALSE(a->IsInvoking());
    Frames(5, 0.1f);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SchedulerTest, RunsWhileDisabledOrDeactivatedButNotOnceDestroyed) {
    a->Invoke("Op", 0.2f);
    b->Invoke("Op", 0.2f);
    a->SetEnabled(false);
    b->gameObject().SetActive(false);
    Frames(3, 0.1f);
    EXPECT_EQ(Ops(TakeLog()), (V{"A:Op", "B:Op"}));

    a->SetEnabled(true);
    b->gameObject().SetActive(true);
    a->InvokeRepeating("Tick", 0.2f, 0.1f);
    b->Invoke("Op", 0.2f);
    Destroy(*a);
    Destroy(b->gameObject());
    Frames(10, 0.1f);
    EXPECT_EQ(Ops(TakeLog()), V{});
    EXPECT_TRUE(errors.empty());
}

TEST_F(SchedulerTest, OperationsDueTogetherRunEarliestFirstThenInSchedulingOrder) {
    b->Invoke("Tick", 0.3f);
    a->Invoke("Op", 0.2f);
    b->Invoke("Op", 0.2f);
    a->Invoke("Tick", 0.1f);
    // One frame passes the due times 0.1, 0.2, 0.2 and 0.3 together. The tie at 0.2 goes to A:Op,
    // which was scheduled before B:Op.
    Frames(1, 0.5f);
    EXPECT_EQ(Ops(TakeLog()), (V{"A:Tick", "A:Op", "B:Op", "B:Tick"}));
}

TEST_F(SchedulerTest, CancelInsideADueOperationReachesOthersDueInTheSameFrame) {
    // Runs at 0.1 s and cancels the Ticks of A due at 0.2 and 0.3 s in the same frame, so a due
    // entry has to be checked again just before it runs.
    a->on["Op"] = [](Recorder& self) { self.CancelInvoke(); };
    bool invokingInside = true;
    b->on["Tick"] = [&](Recorder& self) { invokingInside = self.IsInvoking("Tick"); };
    a->Invoke("Op", 0.1f);
    a->Invoke("Tick", 0.2f);
    a->InvokeRepeating("Tick", 0.3f, 1);
    b->Invoke("Tick", 0.2f);
    Frames(1, 0.5f);
    EXPECT_EQ(Ops(TakeLog()), (V{"A:Op", "B:Tick"}));
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_FALSE(invokingInside) << "a one-shot operation is no longer scheduled while it runs";
    Frames(20, 0.1f);
    EXPECT_EQ(Ops(TakeLog()), V{});
}

TEST_F(SchedulerTest, OperationScheduledByADueOneWaitsForALaterFrame) {
    // A delay of 0 is due at once, yet Tick waits a frame; otherwise an operation that reschedules
    // itself with 0 would never let the frame end.
    a->on["Op"] = [](Recorder& self) { self.Invoke("Tick", 0); };
    a->Invoke("Op", 0);
    Frames(1, 0.1f);
    EXPECT_EQ(Ops(TakeLog()), (V{"A:Op"}));
    Frames(1, 0.1f);
    EXPECT_EQ(Ops(TakeLog()), (V{"A:Tick"}));
}

}  // namespace
}  // namespace coretest
