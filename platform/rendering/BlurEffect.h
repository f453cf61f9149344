#pragma once
// BlurEffect: a full-screen blur on a camera, shown while enabled.
#include "platform/core/Component.h"

namespace engine {

class BlurEffect final : public Component {
public:
    int iterations = 3;
    float spread = 0.6f;
};

}  // namespace engine
