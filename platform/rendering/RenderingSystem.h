#pragma once
// RenderingSystem: rendering's part in the frame. It advances the particle systems of active objects
// in game time (frame step 5) and puts the screen and the render settings back to their defaults when
// an application run starts.
#include "platform/core/Ref.h"
#include "platform/core/World.h"

#include <vector>

namespace engine {

class ParticleSystem;

class RenderingSystem final : public EngineSystem {
public:
    static RenderingSystem& Get();

    void Track(ParticleSystem& system);
    void Untrack(ParticleSystem& system);

    void RunStarted() override;
    void AfterRoutines() override;

private:
    std::vector<Ref<ParticleSystem>> particles_;  // enabled, on active objects
};

}  // namespace engine
