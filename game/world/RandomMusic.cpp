/*
 * Keeps music going by polling: music only raises a flag, and FixedUpdate starts a clip when it
 * finds the flag up and the source silent. Awake has to run first, as it finds that source.
 */
#include "game/world/RandomMusic.h"

#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"

void RandomMusic::Awake() { audioSource = GetComponent<engine::AudioSource>(); }

void RandomMusic::music() { playing = true; }

void RandomMusic::musicStop() {
    // Dropped along with the stop; otherwise the next physics step would find silence and start
    // another clip.
    playing = false;
    audioSource->Stop();
}

// An empty clip list has nothing to choose from: the source stays silent.
void RandomMusic::FixedUpdate() {
    if (!playing || audioSource->isPlaying() || clips.empty()) return;
    // The size is passed as the upper bound, so the index relies on Range leaving it out. The same
    // clip can come up twice running.
    audioSource->clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
    audioSource->Play();
}

void RegisterRandomMusic() {
    engine::TypeRegistry::Get()
        .RegisterComponent<RandomMusic>("RandomMusic")
        .Field("clips", &RandomMusic::clips)
        .Field("audioSource", &RandomMusic::audioSource)
        .Field("playing", &RandomMusic::playing)
        .Operation("music", &RandomMusic::music)
        .Operation("musicStop", &RandomMusic::musicStop);
}
