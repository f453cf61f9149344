/*
 * Runs the playback state of a particle system: playing, paused, or stopped while its last
 * particles count down. The public calls apply one step to this system alone or to the children's
 * as well, and Advance moves the clock. Enabling registers the system with RenderingSystem;
 * disabling removes it and zeroes the state.
 */
#include "platform/rendering/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/rendering/RenderingSystem.h"

namespace engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (const Ref<ParticleSystem>& system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.StopOne(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // A stopped system must not become paused, or it would count as alive.
        if (!s.playing_) return;
        s.playing_ = false;
        s.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.lingering_ = 0; });
}

void ParticleSystem::PlayOne() {
    if (!gameObject().activeInHierarchy() || playing_) return;
    // Only a paused system keeps its time; a stopped one starts again from 0.
    if (!paused_) time_ = 0;
    paused_ = false;
    playing_ = true;
}

void ParticleSystem::StopOne() {
    // Must run before the flags are cleared. A second Stop finds both false and leaves the
    // countdown running.
    if (playing_ || paused_) lingering_ = startLifetime;
    playing_ = paused_ = false;
    time_ = 0;
}

void ParticleSystem::SetPlaying(const bool& on) {
    if (on)
        Play(false);
    else
        Stop(false);
}

void ParticleSystem::OnEnable() {
    RenderingSystem::Get().Track(*this);
    if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    RenderingSystem::Get().Untrack(*this);
    playing_ = paused_ = false;
    time_ = lingering_ = 0;
}

void ParticleSystem::Advance(float dt) {
    if (playing_) {
        time_ += dt;
        // With duration 5, a step of 0.2 from 4.9 reaches 5.1 and stops; the countdown begins on
        // the next call.
        if (!loop && time_ >= duration) StopOne();
    } else if (lingering_ > 0) {
        lingering_ -= dt;
    }
}

}  // namespace engine
