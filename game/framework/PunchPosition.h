#pragma once
// PunchPosition: shakes a transform's local position by `_punch` and back. It sets its own loops
// (`_loop`, `_loopType`) and ignores the default settings of TweenEffect.
#include "game/framework/TweenEffect.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace engine {
class Transform;
}

namespace Additions::TweenEffects {

class PunchPosition : public TweenEffect<engine::Transform> {
public:
    float _duration = 0.5f;
    engine::Vector3 _punch{0, 0, 15};
    engine::Ease _ease = engine::Ease::OutSine;
    float _elasticity = 1;
    int _vibrato = 1;
    bool _loop = false;
    engine::LoopType _loopType = engine::LoopType::Restart;
    bool ignoreTimescale = false;

    engine::Tween Apply(engine::Transform& transform) override;
};

void RegisterPunchPositionRecord();

}  // namespace Additions::TweenEffects
