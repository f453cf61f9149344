#pragma once
// Easing curves: how a tween's progress through one cycle (0..1 of its duration) maps to progress
// of its value. Every curve answers exactly 0 at 0 and exactly 1 at 1, so a tween lands on its end
// value; Back and Elastic overshoot in between. Scene files name them by member name ("OutSine").
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased progress at t; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);
// Every curve with its scene-file name, in declaration order.
const std::vector<std::pair<std::string, Ease>>& EaseNames();

}  // namespace engine
