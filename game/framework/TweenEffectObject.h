#pragma once
// TweenEffectObject<T>: a component that owns one effect's settings and plays them on its target.
// Play while the tween runs keeps it (and cancels a pending soft stop); otherwise it rewinds the old
// tween and starts a new one. Stop(true) rewinds at once (the tween is paused at its start, not
// killed); Stop(false) lets the current loop cycle finish and rewinds then. Enabling plays when
// `_playOnAwake`; disabling stops at once.
#include "game/framework/TweenEffect.h"
#include "platform/core/Component.h"

namespace Additions::TweenEffects {

template <class T>
class TweenEffectObject : public engine::Component {
public:
    bool _playOnAwake = false;
    bool _isWaitingForKill = false;

    virtual TweenEffects::TweenEffect<T>& TweenEffect() = 0;
    virtual engine::Tween Play() = 0;
    virtual void Stop(bool immediate) = 0;
    // Play as scene events and buttons call it (they take no result).
    void PlayFromScene() { Play(); }

protected:
    virtual void OnAwake() {}
    virtual void BakeValues() {}

    void Awake() override {
        BakeValues();
        OnAwake();
    }
    void OnEnable() override {
        if (_playOnAwake) Play();
    }
    void OnDisable() override { Stop(true); }

    // The shared Play and Stop of every effect, on the tween last started and the target given.
    engine::Tween PlayOn(T& target) {
        if (_tween.IsActive() && _tween.IsPlaying()) {
            _isWaitingForKill = false;
            return _tween;
        }
        Stop(true);
        _tween = TweenEffect().Apply(target);
        return _tween;
    }
    void StopTween(bool immediate) {
        if (!_tween.IsActive()) return;
        if (immediate) {
            _tween.Rewind();
            return;
        }
        _isWaitingForKill = true;
        _tween.OnStepComplete(*this, [this] {
            if (_isWaitingForKill) Stop(true);
        });
    }

    engine::Tween _tween;
};

}  // namespace Additions::TweenEffects
