/*
 * Keeps a list of references to tracked particle systems and, after the frame's routines, advances
 * each live one by the frame's delta time. A run start empties the list.
 */
#include "platform/rendering/RenderingSystem.h"

#include "platform/core/Time.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Screen.h"

#include <algorithm>

namespace engine {

RenderingSystem& RenderingSystem::Get() {
    static RenderingSystem system;
    return system;
}

void RenderingSystem::Track(ParticleSystem& system) { particles_.emplace_back(&system); }

void RenderingSystem::Untrack(ParticleSystem& system) {
    // Entries whose reference has gone empty are swept out along the way.
    std::erase_if(particles_, [&](const Ref<ParticleSystem>& p) { return p.get() == &system || !p; });
}

void RenderingSystem::RunStarted() {
    particles_.clear();
    Screen::Reset();
    RenderSettings::Reset();
}

void RenderingSystem::AfterRoutines() {
    for (const Ref<ParticleSystem>& p : particles_)
        if (p) p->Advance(Time::deltaTime);
}

}  // namespace engine
