#pragma once
// VignetteEffect: darkens the screen's edges around `center` (in screen fractions), while enabled.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class VignetteEffect final : public Component {
public:
    Vector2 center{0.5f, 0.5f};
    float intensity = 0.5f;
};

}  // namespace engine
