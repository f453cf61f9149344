/*
 * Holds the enabled audio sources and moves each on by unscaled time once per frame.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace engine {

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    return system;
}

void AudioSystem::Track(AudioSource& source) { sources_.emplace_back(&source); }

void AudioSystem::Untrack(AudioSource& source) {
    // Empty references left by destroyed sources are swept out along the way.
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return s.get() == &source || !s; });
}

void AudioSystem::BeginFrame() {
    // Nothing reached from Advance may call Track or Untrack at once, as that would invalidate
    // this loop's iterators.
    for (const Ref<AudioSource>& s : sources_)
        if (s) s->Advance(Time::unscaledDeltaTime);
}

}  // namespace engine
