/*
 * Builds the opacity tween of a blink and registers its settings record.
 */
#include "game/framework/ColorBlink.h"

#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Additions::TweenEffects {

engine::Tween ColorBlink::Apply(engine::Image& image) {
    // Half the duration covers one way only: with the default 0.5 the fade to the target opacity
    // takes 0.25, and the way back needs a loop.
    return BindTweenSettings(engine::Tweens::Fade(image, _targetAlpha, _duration * 0.5f));
}

void RegisterColorBlinkRecord() {
    RegisterTweenEffectRecords();
    engine::TypeRegistry::Get()
        .RegisterRecord<ColorBlink>("ColorBlink")
        .Field("defaultTweenSettings", &ColorBlink::defaultTweenSettings)
        .Field("playerTweenSettings", &ColorBlink::playerTweenSettings)
        .Field("_duration", &ColorBlink::_duration)
        .Field("_targetAlpha", &ColorBlink::_targetAlpha);
}

}  // namespace Additions::TweenEffects
