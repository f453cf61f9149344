// Loops: counts, endless loops and the three loop types, with OnStepComplete at each cycle's end.
#include "TweenTestSupport.h"

namespace tweentest {
namespace {

using LoopTest = TweenTest;

TEST_F(LoopTest, CyclesByCountAndType) {
    struct Case {
        int loops;
        LoopType type;
        float at07;                      // the value 0.7 s in (in the second cycle when there is one)
        std::vector<float> stepValues;   // the value at each OnStepComplete within 2 s
        float at20;                      // the value at 2 s
        bool activeAt20;
    };
    const Case cases[] = {
        {0, LoopType::Restart, 1, {1}, 1, false},
        {1, LoopType::Yoyo, 1, {1}, 1, false},
        {3, LoopType::Restart, 0.4f, {1, 1, 1}, 1, false},
        {3, LoopType::Yoyo, 0.6f, {1, 0, 1}, 1, false},
        {2, LoopType::Yoyo, 0.6f, {1, 0}, 0, false},
        {3, LoopType::Incremental, 1.4f, {1, 2, 3}, 3, false},
        {-1, LoopType::Restart, 0.4f, {1, 1, 1, 1}, 0, true},
        {-1, LoopType::Yoyo, 0.6f, {1, 0, 1, 0}, 0, true},
        {-1, LoopType::Incremental, 1.4f, {1, 2, 3, 4}, 4, true},
    };
    for (const Case& c : cases) {
        World::Current().BeginRun();
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " type " << static_cast<int>(c.type));
        float value = 0;
        std::vector<float> stepValues, stepTimes;
        const Tween t = Linear(value, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] {
            stepValues.push_back(value);
            stepTimes.push_back(Time::time);
        });
        Frames(7, 0.1f);
        EXPECT_NEAR(value, c.at07, 1e-4f);
        Frames(13, 0.1f);
        EXPECT_EQ(stepValues, c.stepValues);
        for (size_t i = 0; i < stepTimes.size(); ++i) EXPECT_NEAR(stepTimes[i], 0.5f * (i + 1), 1e-4f);
        EXPECT_NEAR(value, c.at20, 1e-4f);
        EXPECT_EQ(t.IsActive(), c.activeAt20);
        EXPECT_EQ(t.IsPlaying(), c.activeAt20);
    }
}

// A frame longer than a cycle still ends each cycle in turn, and a finite tween stops at its end.
TEST_F(LoopTest, LongFramesEndEveryCycleTheyCross) {
    float value = 0;
    int steps = 0, completes = 0;
    const Tween t = Linear(value, 0.5f)
                        .SetLoops(4, LoopType::Incremental)
                        .OnStepComplete([&] { ++steps; })
                        .OnComplete([&] { ++completes; });
    Frames(1, 1.2f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(t.CompletedLoops(), 2);
    EXPECT_NEAR(value, 2.4f, 1e-4f);
    Frames(1, 5);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, 4.f);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace tweentest
