#pragma once
// AudioSystem: audio's part in the frame. At the start of each frame it moves every sounding source
// on by the real time the frame took, so a clip ends length / |pitch| real seconds after it started,
// whatever the time scale.
#include "platform/core/Ref.h"
#include "platform/core/World.h"

#include <vector>

namespace engine {

class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    static AudioSystem& Get();

    void Track(AudioSource& source);
    void Untrack(AudioSource& source);

    void RunStarted() override { sources_.clear(); }
    void BeginFrame() override;

private:
    std::vector<Ref<AudioSource>> sources_;  // enabled, on active objects
};

}  // namespace engine
