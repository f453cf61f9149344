/*
 * Picks a clip at random for each step, hands it to the one audio source and plays it.
 */
#include "game/player/FootStep.h"

#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"

using namespace engine;

void FootStep::Start() { audioSource->clip = defaultClip; }

void FootStep::qayl() {
    const Ref<AudioClip> clips[] = {defaultClip, defaultClip1, defaultClip2};
    // The upper bound is not included, so the index is 0, 1 or 2; a fourth clip needs both the
    // array and this bound extended.
    currentClip = clips[Random::Range(0, 3)];
    audioSource->clip = currentClip;
    audioSource->Play();
}

void RegisterFootStep() {
    TypeRegistry::Get()
        .RegisterComponent<FootStep>("FootStep")
        .Field("audioSource", &FootStep::audioSource)
        .Field("defaultClip", &FootStep::defaultClip)
        .Field("defaultClip1", &FootStep::defaultClip1)
        .Field("defaultClip2", &FootStep::defaultClip2)
        .Field("currentClip", &FootStep::currentClip)
        .Operation("qayl", &FootStep::qayl);
}
