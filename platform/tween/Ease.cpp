/*
 * Turns linear progress into eased progress through one switch over the curve kinds. The power,
 * Expo, Circ, Back and Elastic families are written as an "in" curve, and the Out and InOut
 * templates derive the other forms by mirroring it; Sine has direct formulas and Bounce starts
 * from its "out" form. Evaluate settles both ends before any formula runs, so the curves only have
 * to be right strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;            // overshoot of the Back curves (about 10%)
// InOut halves the curve, which would halve the overshoot too. The larger constant makes the curve
// dip to about -0.2 before halving, which leaves roughly the same 10% as the plain form.
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
    // n is d squared, so the first arc n * t * t reaches 1 at t = 1 / d. The later arcs also meet
    // 1 at their joints: at t = 2 / d the second gives 0.25 + 0.75.
    constexpr float n = 7.5625f, d = 2.75f;
    // Four arcs of a landing ball, each smaller than the last: (middle of the arc, its top).
    if (t < 1 / d) return n * t * t;
    auto arc = [&](float middle, float top) { return n * (t - middle) * (t - middle) + top; };
    if (t < 2 / d) return arc(1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(2.25f / d, 0.9375f);
    return arc(2.625f / d, 0.984375f);
}

// An "in" curve mirrored into its "out" and "in-out" forms.
template <class In>
float Out(In in, float t) { return 1 - in(1 - t); }
// Each half runs the whole curve at double speed and half height, and they meet at 0.5 because
// in(1) is 1. With quad, t = 0.75 gives 1 - in(0.5) / 2 = 0.875.
template <class In>
float InOut(In in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }

}  // namespace

float Evaluate(Ease ease, float t) {
    // Constants at both ends keep float rounding in the formulas from leaving a tween slightly off
    // its end value.
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    auto quad = [](float x) { return x * x; };
    auto cubic = [](float x) { return Power(x, 3); };
    auto quart = [](float x) { return Power(x, 4); };
    auto quint = [](float x) { return Power(x, 5); };
    auto expo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * x - 10); };
    auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
    auto back = [](float x) { return (kBack + 1) * x * x * x - kBack * x * x; };
    auto backInOut = [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; };
    // The sine has a period of 0.3 in x, and the shift by 10.75 makes its argument -pi / 2 at x =
    // 1, where the power is 1 too, so the curve arrives at 1.
    auto elastic = [](float x) {
        return x <= 0 ? 0.f : -std::pow(2.f, 10 * x - 10) * std::sin((10 * x - 10.75f) * (2 * kPi / 3));
    };
    auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return Out(quad, t);
        case Ease::InOutQuad: return InOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return Out(cubic, t);
        case Ease::InOutCubic: return InOut(cubic, t);
        case Ease::InQuart: return quart(t);
        case Ease::OutQuart: return Out(quart, t);
        case Ease::InOutQuart: return InOut(quart, t);
        case Ease::InQuint: return quint(t);
        case Ease::OutQuint: return Out(quint, t);
        case Ease::InOutQuint: return InOut(quint, t);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return Out(expo, t);
        case Ease::InOutExpo: return InOut(expo, t);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return Out(circ, t);
        case Ease::InOutCirc: return InOut(circ, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return Out(back, t);
        case Ease::InOutBack: return InOut(backInOut, t);
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return Out(elastic, t);
        case Ease::InOutElastic: return InOut(elastic, t);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(bounce, t);
    }
    // Only a value outside the enumerators, such as a cast integer, gets here; it is treated as
    // linear.
    return t;
}

const std::vector<std::pair<std::string, Ease>>& EaseNames() {
    static const std::vector<std::pair<std::string, Ease>> names = {
        {"Linear", Ease::Linear},
        {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
        {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
    };
    return names;
}

}  // namespace engine
