#pragma once
// Light: a light source with its colour, intensity and shadow mode. The day/night cycle of the game
// turns and dims its sun; the quality tiers switch shadows off.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

class Light final : public Component {
public:
    float intensity = 1;
    LightShadows shadows = LightShadows::None;
    Color color = Colors::white;
};

}  // namespace engine
