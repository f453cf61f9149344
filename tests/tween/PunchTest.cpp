// Position punches: the curve's shape and bounds, the end at the start, snapping, and real-time
// updates while the game is paused.
#include "TweenTestSupport.h"

#include "platform/tween/PunchDriver.h"

#include <algorithm>

namespace tweentest {
namespace {

using PunchTest = TweenTest;

// Samples of the punch along its direction, in units of the punch's length.
struct Sweep {
    float most = 0, least = 0;
    int outward = 0;  // swings out along the punch (sign changes from not-positive to positive)
};
Sweep SweepCurve(int vibrato, float elasticity) {
    const Vector3 punch(0, 0, 2);
    Sweep s;
    float last = 0;
    for (int i = 1; i < 2000; ++i) {
        const Vector3 o = PunchOffset(punch, i / 2000.f, vibrato, elasticity);
        EXPECT_EQ(o.x, 0.f);
        EXPECT_EQ(o.y, 0.f);
        const float along = o.z / 2;
        s.most = std::max(s.most, along);
        s.least = std::min(s.least, along);
        if (last <= 0 && along > 0) ++s.outward;
        last = along;
    }
    return s;
}

TEST_F(PunchTest, CurveSwingsVibratoTimesWithinItsAmplitude) {
    struct Case {
        int vibrato;
        float elasticity;
        int outward;
        float least;  // the deepest swing back past the start
    };
    const Case cases[] = {
        {1, 1, 1, -0.5f}, {1, 0, 1, 0}, {1, 0.5f, 1, -0.25f}, {3, 1, 3, -5.f / 6}, {10, 1, 10, -0.95f},
        {0, 1, 1, -0.5f},  // fewer than one oscillation counts as one
        {1, 2, 1, -0.5f},  // elasticity is at most 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
        const Sweep s = SweepCurve(c.vibrato, c.elasticity);
        EXPECT_NEAR(s.most, 1, 1e-3f) << "the first swing reaches the full punch";
        EXPECT_LE(s.most, 1.f);
        EXPECT_NEAR(s.least, c.least, 1e-3f);
        EXPECT_EQ(s.outward, c.outward);
    }
    EXPECT_EQ(PunchOffset(Vector3(1, 2, 3), 0, 4, 1), Vector3(0));
    EXPECT_EQ(PunchOffset(Vector3(1, 2, 3), 1, 4, 1), Vector3(0));
}

TEST_F(PunchTest, PunchEndsExactlyAtTheStartPositionAndStaysWithinItsAmplitude) {
    Ref<GameObject> go = GameObject::Create("Box");
    Transform& t = go->transform();
    const Vector3 start(1.25f, -3.5f, 7.1f), punch(0, 0, 15);
    t.SetLocalPosition(start);
    const Tween tween = Tweens::PunchLocalPosition(t, punch, 0.5f, 1, 1).SetEase(Ease::OutSine);
    float farthest = 0;
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        const Vector3 off = t.localPosition() - start;
        EXPECT_LE(glm::length(off), 15.f + 1e-3f);
        EXPECT_NEAR(off.x, 0.f, 1e-5f);
        farthest = std::max(farthest, off.z);
    }
    EXPECT_GT(farthest, 14.f) << "it did move by about the punch";
    Frames(1);
    EXPECT_EQ(t.localPosition(), start);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PunchTest, SnappingRoundsEveryPosition) {
    Transform& t = GameObject::Create("Box")->transform();
    t.SetLocalPosition({0.5f, 0, 0});
    Tweens::PunchLocalPosition(t, Vector3(3.3f, 0, 0), 1, 2, 1, true);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const Vector3 p = t.localPosition();
        EXPECT_EQ(p, glm::round(p));
    }
}

TEST_F(PunchTest, RealTimePunchMovesWhileTheGameIsPaused) {
    Transform& realTime = GameObject::Create("A")->transform();
    Transform& gameTime = GameObject::Create("B")->transform();
    const Tween a = Tweens::PunchLocalPosition(realTime, Vector3(0, 1, 0), 1, 1, 1).SetUpdate(true);
    const Tween b = Tweens::PunchLocalPosition(gameTime, Vector3(0, 1, 0), 1, 1, 1);
    Time::timeScale = 0;
    Frames(8);  // near the top of the first swing
    EXPECT_GT(realTime.localPosition().y, 0.9f);
    EXPECT_EQ(gameTime.localPosition(), Vector3(0));
    Frames(52);
    EXPECT_EQ(realTime.localPosition(), Vector3(0));
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_EQ(b.Elapsed(), 0.f);
    Time::timeScale = 2;
    Frames(30);
    EXPECT_FALSE(b.IsActive()) << "at double speed, 1 s of game time in 0.5 s";
}

// An endless looping punch, rewound, is back at its start.
TEST_F(PunchTest, LoopingPunchRewindsToItsStart) {
    Transform& t = GameObject::Create("Box")->transform();
    t.SetLocalPosition({2, 2, 2});
    const Tween tween = Tweens::PunchLocalPosition(t, Vector3(0, 0, 15), 0.5f, 1, 1).SetLoops(-1, LoopType::Yoyo);
    Frames(40);
    EXPECT_NE(t.localPosition(), Vector3(2, 2, 2));
    EXPECT_TRUE(tween.IsPlaying());
    tween.Rewind();
    EXPECT_EQ(t.localPosition(), Vector3(2, 2, 2));
}

}  // namespace
}  // namespace tweentest
