#pragma once
// TweenEffect<T>: the settings record of a tween effect. It knows how to build and start its tween on
// a target of type T (Apply); a new effect derives it and a TweenEffectObject<T> to own it.
#include "platform/tween/Tween.h"

namespace Additions::TweenEffects {

// The loop settings BindTweenSettings applies: endless loops of `_loopType` when `_loop`, else one play.
struct DefaultTweenSettings {
    bool _loop = false;
    engine::LoopType _loopType = engine::LoopType::Restart;

    bool Loop() const { return _loop; }
    engine::LoopType LoopType() const { return _loopType; }
};

struct PlayerTweenSettings {};

template <class T>
class TweenEffect {
public:
    using DefaultTweenSettings = TweenEffects::DefaultTweenSettings;
    using PlayerTweenSettings = TweenEffects::PlayerTweenSettings;

    DefaultTweenSettings defaultTweenSettings;
    PlayerTweenSettings playerTweenSettings;

    virtual ~TweenEffect() = default;
    // Builds and starts the effect's tween on `obj`.
    virtual engine::Tween Apply(T& obj) = 0;

protected:
    engine::Tween BindTweenSettings(engine::Tween tween) const {
        return tween.SetLoops(defaultTweenSettings.Loop() ? -1 : 0, defaultTweenSettings.LoopType());
    }
};

// Registers the two settings records; every effect's registration calls it first.
void RegisterTweenEffectRecords();

}  // namespace Additions::TweenEffects
