/*
 * Connects the shared effect base to a PunchPosition and to the transform of the component's own
 * object.
 */
#pragma once
// PunchPositionEffect: plays a PunchPosition on its own object's transform.
#include "game/framework/PunchPosition.h"
#include "game/framework/TweenEffectObject.h"
#include "platform/core/Transform.h"

namespace Additions::TweenEffects {

class PunchPositionEffect : public TweenEffectObject<engine::Transform> {
public:
    PunchPosition _settings;

    // Returns a reference, so the base works on the stored _settings, not on a copy.
    TweenEffects::TweenEffect<engine::Transform>& TweenEffect() override { return _settings; }
    engine::Tween Play() override { return PlayOn(transform()); }
    void Stop(bool immediate) override { StopTween(immediate); }
};

}  // namespace Additions::TweenEffects
