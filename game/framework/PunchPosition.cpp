/*
 * Builds the position punch from the record's own fields and registers that record; unlike
 * ColorBlink, its Apply never calls BindTweenSettings, so the inherited settings do not shape the
 * tween built here.
 */
#include "game/framework/PunchPosition.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tweens.h"

namespace Additions::TweenEffects {

engine::Tween PunchPosition::Apply(engine::Transform& transform) {
    engine::Tween tween = engine::Tweens::PunchLocalPosition(transform, _punch, _duration, _vibrato, _elasticity, false);
    tween.SetEase(_ease);
    // _loopType counts only when _loop is set; by default no loop call is made and Restart has no
    // effect.
    if (_loop) tween.SetLoops(-1, _loopType);
    // Likewise, the update mode stays as created unless ignoreTimescale is set.
    if (ignoreTimescale) tween.SetUpdate(true);
    return tween;
}

void RegisterPunchPositionRecord() {
    RegisterTweenEffectRecords();
    engine::TypeRegistry::Get()
        .RegisterRecord<PunchPosition>("PunchPosition")
        .Field("defaultTweenSettings", &PunchPosition::defaultTweenSettings)
        .Field("playerTweenSettings", &PunchPosition::playerTweenSettings)
        .Field("_duration", &PunchPosition::_duration)
        .Field("_punch", &PunchPosition::_punch)
        .Field("_ease", &PunchPosition::_ease)
        .Field("_elasticity", &PunchPosition::_elasticity)
        .Field("_vibrato", &PunchPosition::_vibrato)
        .Field("_loop", &PunchPosition::_loop)
        .Field("_loopType", &PunchPosition::_loopType)
        .Field("ignoreTimescale", &PunchPosition::ignoreTimescale);
}

}  // namespace Additions::TweenEffects
