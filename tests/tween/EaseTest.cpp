// Easing curves: their ends, known midpoints, and their scene-file names.
#include "TweenTestSupport.h"

#include "platform/core/TypeDesc.h"
#include "platform/tween/Ease.h"

#include <cmath>

namespace tweentest {
namespace {

// Goes through the table of names, so a curve is covered once it is named there. The ends are
// compared exactly because a tween's last value has to be its target, not something close to it.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (const auto& [name, ease] : EaseNames()) {
        EXPECT_EQ(Evaluate(ease, 0), 0.f) << name;
        EXPECT_EQ(Evaluate(ease, 1), 1.f) << name;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.f) << name << " clamps below 0";
        EXPECT_EQ(Evaluate(ease, 2), 1.f) << name << " clamps above 1";
        // Continuous at the ends: a tween does not jump when it starts or lands.
        EXPECT_NEAR(Evaluate(ease, 1e-4f), 0.f, 0.02f) << name;
        // The 0.02 leaves room for curves that are steep at an end: OutCirc at 0.0001 is already
        // the root of 1 - 0.9999², about 0.014.
        EXPECT_NEAR(Evaluate(ease, 0.9999f), 1.f, 0.02f) << name;
    }
}

TEST(EaseTest, KnownValues) {
    // The sine and the cosine of 45 degrees, about 0.707, which the sine curves reach halfway.
    const float s = std::sqrt(0.5f);
    struct Case {
        Ease ease;
        float t, value;
    };
    // Worked from the formulas: InOutQuad at 0.25 is 2 * 0.25² = 0.125, InExpo at 0.5 is 2 to the
    // power -5, and OutQuart at 0.5 is 1 - 0.5⁴ = 0.9375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InSine, 0.5f, 1 - s},      {Ease::OutSine, 0.5f, s},
        {Ease::InOutSine, 0.25f, (1 - s) / 2}, {Ease::InOutSine, 0.5f, 0.5f}, {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::InExpo, 0.5f, 1.f / 32},   {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease);
    // Back overshoots past the end before settling; in-out curves are symmetric.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.f);
    for (const auto& [name, ease] : EaseNames()) {
        // rfind from position 0 matches only a prefix. Symmetry means that f(t) + f(1 - t) is 1;
        // InOutQuad gives 0.18 + 0.82.
        if (name.rfind("InOut", 0) != 0) continue;
        EXPECT_NEAR(Evaluate(ease, 0.3f) + Evaluate(ease, 0.7f), 1.f, 1e-4f) << name;
    }
}

TEST(EaseTest, ScenesNameCurvesAndLoopTypesByMember) {
    RegisterTweenTypes();
    // Decoding an enum needs no object or call looked up, so a context that refuses both is
    // enough.
    struct NullContext : DecodeContext {
        Object* ResolveReference(std::string_view, const TypeInfo&, std::string&) override { return nullptr; }
        bool ResolveCall(std::string_view, PersistentCall&, std::string&) override { return false; }
    } ctx;
    std::string error;
    for (const auto& [name, ease] : EaseNames()) {
        Ease read = Ease::Linear;
        ASSERT_TRUE(TypeOf<Ease>().Decode(Value(name), &read, ctx, error)) << error;
        EXPECT_EQ(read, ease) << name;
    }
    // Holds only while InOutBounce is the last member and the values run from 0 without gaps.
    EXPECT_EQ(EaseNames().size(), static_cast<size_t>(Ease::InOutBounce) + 1) << "every curve has a name";
    LoopType loop = LoopType::Restart;
    ASSERT_TRUE(TypeOf<LoopType>().Decode(Value("Yoyo"), &loop, ctx, error)) << error;
    EXPECT_EQ(loop, LoopType::Yoyo);
    // An unknown name is refused, and the error lists the names that are accepted.
    EXPECT_FALSE(TypeOf<LoopType>().Decode(Value("PingPong"), &loop, ctx, error));
    EXPECT_NE(error.find("Restart, Yoyo, Incremental"), std::string::npos) << error;
}

}  // namespace
}  // namespace tweentest
