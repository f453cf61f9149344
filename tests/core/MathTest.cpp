// The maths helpers (Math.h) and the seeded random source (Random.h).
#include "tests/support/Expect.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace coretest {
namespace {

using testsupport::ExpectNear;

using namespace engine;

// Checks scalar, vector and rotation helpers against values worked out by hand, mostly within a
// small tolerance, and the random source against itself. SmoothDamp takes the velocity by
// reference and updates it, so the loops pass the same variable back in at each step and reset it
// before a new run. Random keeps one shared state: InitState rewinds it, and the draws after that
// depend on their order.
TEST(MathTest, LerpMoveTowardsClampMagnitude) {
    struct Case {
        float actual, expected;
    };
    // Besides plain values these pin the edges: Lerp clamps its fraction where LerpUnclamped does
    // not, InverseLerp over an empty range gives 0 instead of dividing by zero, MoveTowards stops
    // at the target, and DeltaAngle takes the short way, so 350 to 10 is +20 and a half turn is
    // +180.
    const Case cases[] = {
        {Lerp(0, 10, 0.5f), 5},       {Lerp(0, 10, 2), 10},         {Lerp(0, 10, -1), 0},
        {LerpUnclamped(0, 10, 2), 20}, {InverseLerp(0, 10, 15), 1}, {InverseLerp(3, 3, 7), 0},
        {MoveTowards(0, 10, 3), 3},   {MoveTowards(0, 10, 20), 10}, {MoveTowards(5, -5, 3), 2},
        {MoveTowards(4, 4, 1), 4},    {DeltaAngle(350, 10), 20},    {DeltaAngle(10, 350), -20},
        {DeltaAngle(0, 180), 180},    {Repeat(-1, 360), 359},       {Clamp(5.f, 0.f, 3.f), 3},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(cases[i].actual, cases[i].expected, 1e-5) << "case " << i;

    ExpectNear(Lerp(Vector3(0, 0, 0), Vector3(10, 20, 30), 0.1f), {1, 2, 3});
    // The distance is 5, so a step of 2 covers 2/5 of (3, 4, 0).
    ExpectNear(MoveTowards(Vector3(0, 0, 0), Vector3(3, 4, 0), 2), {1.2f, 1.6f, 0});
    ExpectNear(MoveTowards(Vector3(0, 0, 0), Vector3(3, 4, 0), 9), {3, 4, 0});
    ExpectNear(ClampMagnitude(Vector3(3, 4, 0), 2.5f), {1.5f, 2, 0});
    ExpectNear(ClampMagnitude(Vector3(1, 0, 0), 2), {1, 0, 0});
    EXPECT_NEAR(Magnitude(ClampMagnitude(Vector2(3, 4), 1)), 1, 1e-5);
    ExpectNear(Normalized(Vector3(0, 0, 0)), {0, 0, 0});
}

TEST(MathTest, SmoothDampIsACriticallyDampedSpringThatNeverOvershoots) {
    // One step of the spring, from rest.
    float v = 0;
    // The spring rate is 2 / smoothTime = 2, and over 0.1 s the decay is about 1 / 1.22108 =
    // 0.81895. Position: 10 - 12 * 0.81895 = 0.17264; velocity: 4 * 0.81895 = 3.27579. The exact
    // exponential would give 0.1752, which the tolerance tells apart.
    EXPECT_NEAR(SmoothDamp(0, 10, v, 1, Infinity, 0.1f), 0.17264f, 1e-4);
    EXPECT_NEAR(v, 3.27579f, 1e-4);

    struct Case {
        float current, target, velocity, smoothTime, maxSpeed, dt, expected, expectedVelocity;
    };
    const Case snaps[] = {
        {9.9f, 10, 100, 0.3f, Infinity, 0.02f, 10, 0},   // would pass the target going up
        {0.1f, 0, -100, 0.3f, Infinity, 0.02f, 0, 0},    // and going down
        {5, 5, 0, 0.3f, Infinity, 0.02f, 5, 0},          // at rest on the target
        {3, 10, 2, 0.3f, Infinity, 0, 3, 2},             // no time passes
    };
    for (const Case& c : snaps) {
        float vel = c.velocity;
        EXPECT_FLOAT_EQ(SmoothDamp(c.current, c.target, vel, c.smoothTime, c.maxSpeed, c.dt), c.expected);
        // Landing on the target must also clear the velocity, or the next step would carry the
        // value past it.
        EXPECT_FLOAT_EQ(vel, c.expectedVelocity);
    }

    // Approaching over many steps: monotone, never past the target, there in the end.
    float x = 0, vel = 0, last = 0;
    for (int i = 0; i < 300; ++i) {
        x = SmoothDamp(x, 10, vel, 0.3f, Infinity, 0.02f);
        EXPECT_GE(x, last);
        EXPECT_LE(x, 10);
        last = x;
    }
    EXPECT_NEAR(x, 10, 1e-3);

    // maxSpeed caps the speed.
    vel = 0;
    x = 0;
    for (int i = 0; i < 50; ++i) {
        // 50 steps of 0.1 s at a speed of at most 5 cover no more than 25, which bounds x below.
        x = SmoothDamp(x, 100, vel, 1, 5, 0.1f);
        EXPECT_LE(vel, 5.0001f);
    }
    EXPECT_LT(x, 25.1f);

    // The angle form takes the short way round through 360.
    vel = 0;
    // The way from 350 to 10 is +20, so the first step must rise; going the long way round would
    // lower it.
    EXPECT_GT(SmoothDampAngle(350, 10, vel, 0.1f, Infinity, 0.02f), 350);
}

TEST(MathTest, VectorSmoothDamp) {
    Vector3 vel(100, 0, 0);
    ExpectNear(SmoothDamp(Vector3(9.9f, 0, 0), Vector3(10, 0, 0), vel, 0.3f, Infinity, 0.02f), {10, 0, 0});
    ExpectNear(vel, {0, 0, 0});

    Vector3 x(0, 0, 0);
    vel = Vector3(0);
    for (int i = 0; i < 300; ++i) x = SmoothDamp(x, Vector3(3, 4, 0), vel, 0.3f, Infinity, 0.02f);
    ExpectNear(x, {3, 4, 0}, 1e-3f);

    vel = Vector3(0);
    // The result is dropped on purpose: the cap applies to the length of the velocity, not to its
    // components one by one.
    SmoothDamp(Vector3(0), Vector3(300, 400, 0), vel, 1, 5, 0.1f);
    EXPECT_LE(Magnitude(vel), 5.0001f);
}

TEST(MathTest, LookRotationGivesAUnitRotationFacingForward) {
    struct Case {
        Vector3 forward, up;
    };
    // Where forward and up are parallel or opposite, their cross product is zero and gives no
    // sideways axis, so another has to be found. The last case has a forward of length 5, which
    // must not stretch the rotation.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 1, 0}}, {{0, -1, 0}, {0, 1, 0}},
        {{1, 0, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, 0, 1}}, {{0, 0, -1}, {0, 0, 1}}, {{3, 4, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward (" << c.forward.x << ", " << c.forward.y << ", " << c.forward.z
                                        << ") up (" << c.up.x << ", " << c.up.y << ", " << c.up.z << ")");
        const Quaternion q = LookRotation(c.forward, c.up);
        EXPECT_NEAR(glm::length(q), 1, 1e-5);
        ExpectNear(q * Vector3(0, 0, 1), Normalized(c.forward));
    }
    // A zero forward has no direction to face, and yields exactly the identity.
    EXPECT_EQ(LookRotation(Vector3(0), Vector3(0, 1, 0)), identity);
}

TEST(RandomTest, SameSeedSameSequence) {
    // Mixes the three kinds of draw, 20 of each, so the result holds values at 0 to 19, whole
    // numbers at 20 to 39 and floats from a range at 40 to 59.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) out.push_back(Random::value());
        for (int i = 0; i < 20; ++i) out.push_back(static_cast<float>(Random::Range(-3, 4)));
        for (int i = 0; i < 20; ++i) out.push_back(Random::Range(2.f, 5.f));
        return out;
    };
    Random::InitState(42);
    const std::vector<float> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(Random::Seed(), 42u);
    Random::InitState(43);
    EXPECT_NE(draw(), first);

    for (int i = 0; i < 20; ++i) {
        EXPECT_GE(first[i], 0.f);
        EXPECT_LE(first[i], 1.f);
        EXPECT_GE(first[20 + i], -3.f);
        // The whole-number range leaves out its upper end, so 3 is the largest draw; the float
        // range may reach its own.
        EXPECT_LT(first[20 + i], 4.f);
        EXPECT_GE(first[40 + i], 2.f);
        EXPECT_LE(first[40 + i], 5.f);
    }
    EXPECT_EQ(Random::Range(3, 3), 3);
    // An empty or reversed range gives back its first bound.
    EXPECT_EQ(Random::Range(5, 1), 5);
}

}  // namespace
}  // namespace coretest
