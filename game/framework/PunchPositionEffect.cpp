/*
 * Registers the position punch component for use in scenes.
 */
#include "game/framework/PunchPositionEffect.h"

#include "platform/core/TypeRegistry.h"

void RegisterPunchPositionEffect() {
    using namespace Additions::TweenEffects;
    // Runs first because the _settings field registered below has the PunchPosition type; that
    // call registers the shared tween records in turn.
    RegisterPunchPositionRecord();
    engine::TypeRegistry::Get()
        .RegisterComponent<PunchPositionEffect>("PunchPositionEffect")
        .Field("_playOnAwake", &PunchPositionEffect::_playOnAwake)
        .Field("_settings", &PunchPositionEffect::_settings)
        .Field("_isWaitingForKill", &PunchPositionEffect::_isWaitingForKill)
        .Operation("Play", &PunchPositionEffect::PlayFromScene)
        .Operation("Stop", &PunchPositionEffect::Stop);
}
