#pragma once
// ParticleSystem: an emitter of particles, kept headless as its playback state.
//
// Play starts emitting (or resumes a paused system); a system that does not loop stops emitting once
// `duration` seconds of game time have passed. Particles outlive the emission by startLifetime
// seconds, so the system stays alive (IsAlive) that long after it stops; Clear removes them at once.
// Play, Stop, Pause and Clear act on the particle systems of the children too, unless told not to.
// With playOnAwake the system starts when its object becomes active; deactivating the object stops it
// and clears its particles. Play on an inactive object does nothing.
#include "platform/core/Component.h"

namespace engine {

class ParticleSystem final : public Component {
public:
    bool playOnAwake = false;
    bool loop = true;
    float duration = 5;
    float startLifetime = 5;

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && lingering_ <= 0; }
    bool IsAlive() const { return playing_ || paused_ || lingering_ > 0; }
    float time() const { return time_; }  // seconds into the current emission

    void Play(bool withChildren);
    void Stop(bool withChildren);
    void Pause(bool withChildren);
    void Clear(bool withChildren);
    // With the children (and as scene-bound operations).
    void Play() { Play(true); }
    void Stop() { Stop(true); }
    void Pause() { Pause(true); }
    void Clear() { Clear(true); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderingSystem;
    friend void RegisterRenderingTypes();
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void SetPlaying(const bool& on);
    void PlayOne();
    void StopOne();
    void Advance(float dt);

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float lingering_ = 0;  // seconds the particles already emitted still live
};

}  // namespace engine
