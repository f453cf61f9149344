/*
 * Registers the tween settings records with the type registry, once per run however many effects
 * ask for it.
 */
#include "game/framework/TweenEffect.h"

#include "platform/core/TypeRegistry.h"

namespace Additions::TweenEffects {

void RegisterTweenEffectRecords() {
    // Shared by all calls: the first sets it and registers, later ones return at once.
    static bool done = false;
    if (done) return;
    done = true;
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    r.RegisterRecord<DefaultTweenSettings>("DefaultTweenSettings")
        .Field("_loop", &DefaultTweenSettings::_loop)
        .Field("_loopType", &DefaultTweenSettings::_loopType);
    r.RegisterRecord<PlayerTweenSettings>("PlayerTweenSettings");
}

}  // namespace Additions::TweenEffects
