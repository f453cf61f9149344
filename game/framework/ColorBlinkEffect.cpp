/*
 * Registers the image blink component, with the fields and operations a scene can use.
 */
#include "game/framework/ColorBlinkEffect.h"

#include "platform/core/TypeRegistry.h"

void RegisterColorBlinkEffect() {
    using namespace Additions::TweenEffects;
    RegisterColorBlinkRecord();
    // The scene name Play leads to PlayFromScene, not to the Play that returns a tween.
    engine::TypeRegistry::Get()
        .RegisterComponent<ColorBlinkEffect>("ColorBlinkEffect")
        .Field("_playOnAwake", &ColorBlinkEffect::_playOnAwake)
        .Field("_settings", &ColorBlinkEffect::_settings)
        .Field("_isWaitingForKill", &ColorBlinkEffect::_isWaitingForKill)
        .Field("image", &ColorBlinkEffect::image)
        .Operation("Play", &ColorBlinkEffect::PlayFromScene)
        .Operation("Stop", &ColorBlinkEffect::Stop);
}
