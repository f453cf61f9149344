/*
 * Supplies the shared effect base with an image, its blink settings and the calls that start and
 * stop the tween.
 */
#pragma once
// ColorBlinkEffect: plays a ColorBlink on `image`.
#include "game/framework/ColorBlink.h"
#include "game/framework/TweenEffectObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace Additions::TweenEffects {

class ColorBlinkEffect : public TweenEffectObject<engine::Image> {
public:
    engine::Ref<engine::Image> image;
    ColorBlink _settings;

    TweenEffects::TweenEffect<engine::Image>& TweenEffect() override { return _settings; }
    // image must be set before this runs, because it is dereferenced here.
    engine::Tween Play() override { return PlayOn(*image); }
    void Stop(bool immediate) override { StopTween(immediate); }
};

}  // namespace Additions::TweenEffects
