// Control of a running tween: delay, pause and play, rewind, complete, kill, and the handle's
// queries.
#include "TweenTestSupport.h"

namespace tweentest {
namespace {

using ControlTest = TweenTest;
using Calls = std::vector<std::string>;

TEST_F(ControlTest, DelayPauseAndPlay) {
    float value = 0;
    const Tween t = Linear(value, 1).SetDelay(0.5f);
    Frames(5, 0.1f);
    EXPECT_NEAR(value, 0.f, 1e-5f);
    EXPECT_TRUE(t.IsPlaying()) << "waiting out a delay counts as playing";
    // The five frames above used up the 0.5 s delay exactly, so these three are the first to move
    // the value.
    Frames(3, 0.1f);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    t.Pause();
    Frames(5, 0.1f);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // Paused time does not count: 0.3 s had been played, and 0.7 s more ends the tween, which is
    // then killed by default.
    Frames(7, 0.1f);
    EXPECT_EQ(value, 1.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(ControlTest, RewindReturnsToTheStartDelayIncludedAndPauses) {
    float value = 0;
    int kills = 0;
    const Tween t = Linear(value, 1).SetDelay(0.2f).SetLoops(3, LoopType::Incremental).OnKill([&] { ++kills; });
    // 1.7 s less the 0.2 s delay is 1.5 cycles, and an incremental loop starts each cycle where
    // the last one ended, hence 1.5.
    Frames(17, 0.1f);  // in the second cycle
    EXPECT_NEAR(value, 1.5f, 1e-4f);
    t.Rewind();
    EXPECT_EQ(value, 0.f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 0);
    Frames(10, 0.1f);
    EXPECT_EQ(value, 0.f) << "rewound tweens stay paused";
    t.Play();
    Frames(2, 0.1f);
    EXPECT_EQ(value, 0.f) << "the delay is waited out again";
    Frames(3, 0.1f);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    EXPECT_EQ(kills, 0);

    // Before it has run, a rewind changes nothing but the pause.
    float other = 0.5f;
    // Starts from 0.5 rather than 0, so a rewind that wrote a start value it had not yet read
    // would show.
    const Tween fresh = Linear(other, 1);
    fresh.Rewind();
    Frames(3, 0.1f);
    EXPECT_EQ(other, 0.5f);
}

// The soft stop of the effects: rewinding from OnStepComplete lets the cycle finish, then puts the
// value back at the start and leaves the tween paused, not killed.
TEST_F(ControlTest, RewindFromOnStepCompleteStopsAtTheStart) {
    float value = 0;
    Tween t = Linear(value, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Frames(2, 0.1f);
    // Set on the running tween, since the callback needs the handle; it holds t by reference, so t
    // has to outlive the tween's frames.
    t.OnStepComplete([&] { t.Rewind(); });
    // Six frames in all pass the end of the cycle. Without the rewind the yoyo would be on its way
    // back, at about 0.8.
    Frames(4, 0.1f);  // the first cycle ends at 0.5
    EXPECT_EQ(value, 0.f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Frames(5, 0.1f);
    EXPECT_EQ(value, 0.f);

    // On the last cycle too: the rewound tween is neither completed nor killed.
    float single = 0;
    int completes = 0;
    Tween once = Linear(single, 0.3f).OnComplete([&] { ++completes; });
    // OnStepComplete runs before the tween is marked complete, so a rewind there still cancels the
    // completion and the automatic kill.
    once.OnStepComplete([&] { once.Rewind(); });
    Frames(5, 0.1f);
    EXPECT_EQ(single, 0.f);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(once.IsActive());
    EXPECT_FALSE(once.IsComplete());
}

TEST_F(ControlTest, CompleteAndKillRunTheirCallbacksInOrder) {
    struct Case {
        const char* what;
        bool autoKill;
        Calls calls;
        float value;
        bool active;
    };
    // No row expects "step": Complete and Kill(true) jump to the end without calling
    // OnStepComplete. Auto-kill decides only whether Complete is followed by a kill; Kill(true)
    // completes and kills either way, and a plain Kill leaves the value where it stood, 0.3 after
    // three frames.
    const Case cases[] = {
        {"Complete", true, {"complete", "kill"}, 1, false},
        {"Complete", false, {"complete"}, 1, true},
        {"Kill", true, {"kill"}, 0.3f, false},
        {"Kill(true)", true, {"complete", "kill"}, 1, false},
        {"Kill(true)", false, {"complete", "kill"}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.autoKill ? "" : " without auto-kill"));
        // The tween writes to value and its callbacks to calls, both gone after this pass. The
        // completed tween that stays active is therefore killed at the end of the pass.
        float value = 0;
        Calls calls;
        const Tween t = Linear(value, 1)
                            .SetAutoKill(c.autoKill)
                            .OnStepComplete([&] { calls.push_back("step"); })
                            .OnComplete([&] { calls.push_back("complete"); })
                            .OnKill([&] { calls.push_back("kill"); });
        Frames(3, 0.1f);
        const std::string what = c.what;
        if (what == "Complete") t.Complete();
        if (what == "Kill") t.Kill();
        if (what == "Kill(true)") t.Kill(true);
        EXPECT_EQ(calls, c.calls);
        EXPECT_NEAR(value, c.value, 1e-4f);
        EXPECT_EQ(t.IsActive(), c.active);
        EXPECT_FALSE(t.IsPlaying());
        // A killed handle does not read as complete even if its value reached the end, so only the
        // tween that stayed does.
        EXPECT_EQ(t.IsComplete(), c.active);
        Frames(10, 0.1f);
        EXPECT_EQ(calls, c.calls) << "nothing more once complete or killed";
        EXPECT_NEAR(value, c.value, 1e-4f);
        t.Kill();  // killing again, or a completed tween that stayed, is harmless
    }
}

TEST_F(ControlTest, EndlessTweenCompletesAtTheEndOfItsCurrentCycle) {
    float value = 0;
    const Tween t = Linear(value, 1).SetLoops(-1, LoopType::Incremental);
    // 2.5 s is halfway through the third cycle, from 2 to 3. An endless tween has no last cycle to
    // jump to, so Complete stops at 3.
    Frames(25, 0.1f);
    t.Complete();
    EXPECT_EQ(value, 3.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(ControlTest, HandlesOfKilledTweensAndOfEarlierRunsReadInactive) {
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill();  // operations on an empty handle are ignored
    Tween().SetEase(Ease::InQuad).Rewind();

    float value = 0;
    const Tween killed = Linear(value, 1);
    killed.Kill();
    killed.Play();
    Frames(5, 0.1f);
    EXPECT_EQ(value, 0.f);
    EXPECT_FALSE(killed.IsActive());

    const Tween old = Linear(value, 1);
    EXPECT_TRUE(old.IsActive());
    // Begun on top of the fixture's run, with no EndRun between; TearDown ends this one.
    World::Current().BeginRun();
    EXPECT_FALSE(old.IsActive()) << "a new run forgets every tween";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    const Tween next = Linear(value, 1);
    // Were an id reused, the old handle would read active again and its calls would act on the new
    // tween.
    EXPECT_NE(next, old) << "ids are not reused";
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(next.IsActive());
}

TEST_F(ControlTest, KillByTarget) {
    Ref<GameObject> a = GameObject::Create("A"), b = GameObject::Create("B");
    float x = 0, y = 0, z = 0;
    int kills = 0;
    const Tween ta1 = Linear(x, 1).SetTarget(*a).OnKill([&] { ++kills; });
    const Tween ta2 = Linear(y, 1).SetTarget(*a).OnKill([&] { ++kills; });
    const Tween tb = Linear(z, 1).SetTarget(*b);
    EXPECT_TRUE(Tweens::IsTweening(*a));
    Frames(5, 0.1f);
    // Returns how many tweens it killed. With true they are completed first, so x and y go from
    // 0.5 to 1.
    EXPECT_EQ(Tweens::Kill(*a, true), 2);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(x, 1.f) << "completed before being killed";
    EXPECT_EQ(y, 1.f);
    EXPECT_FALSE(ta1.IsActive() || ta2.IsActive());
    EXPECT_TRUE(tb.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(*a));
    EXPECT_EQ(Tweens::Kill(*a), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// Callbacks may kill and make tweens; a new tween first runs in the next frame.
TEST_F(ControlTest, CallbacksMayKillAndMakeTweens) {
    float a = 0, b = 0, c = 0;
    // Declared out here because the callback assigns it and the checks below read it.
    Tween second;
    const Tween victim = Linear(b, 1);
    Linear(a, 0.2f).OnComplete([&] {
        victim.Kill();
        second = Linear(c, 1);
    });
    // The second frame completes a. The victim has already taken its own second step by then, so b
    // stays at 0.2, while the tween made in the callback waits for the third frame.
    Frames(2, 0.1f);
    EXPECT_EQ(a, 1.f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_NEAR(b, 0.2f, 1e-4f) << "killed where it stood";
    EXPECT_EQ(c, 0.f);
    Frames(1, 0.1f);
    EXPECT_NEAR(c, 0.1f, 1e-4f);
    EXPECT_TRUE(second.IsPlaying());
}

}  // namespace
}  // namespace tweentest
