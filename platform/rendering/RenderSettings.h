#pragma once
// Scene-wide render settings set by game code. A new application run starts from the defaults.
#include "platform/core/Math.h"

namespace engine {

struct RenderSettings {
    static constexpr Color kDefaultAmbientLight{0.2f, 0.2f, 0.2f, 1};
    static inline Color ambientLight = kDefaultAmbientLight;

    static void Reset() { ambientLight = kDefaultAmbientLight; }
};

}  // namespace engine
