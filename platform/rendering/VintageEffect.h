#pragma once
// VintageEffect: an old-film look on a camera, shown while enabled; `amount` 0..1 is its strength.
#include "platform/core/Component.h"

namespace engine {

class VintageEffect final : public Component {
public:
    float amount = 1;
};

}  // namespace engine
