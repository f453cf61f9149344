#pragma once
// ColorBlink: fades a UI image's opacity to `_targetAlpha`, each fade taking half of `_duration`;
// looped back and forth, one full blink takes `_duration`.
#include "game/framework/TweenEffect.h"

namespace engine {
class Image;
}

namespace Additions::TweenEffects {

class ColorBlink : public TweenEffect<engine::Image> {
public:
    float _duration = 0.5f;
    float _targetAlpha = 0;

    engine::Tween Apply(engine::Image& image) override;
};

void RegisterColorBlinkRecord();

}  // namespace Additions::TweenEffects
