#pragma once
// Ray: a half-line from `origin` along `direction` (casts normalise the direction themselves).
#include "platform/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + Normalized(direction) * distance; }
};

}  // namespace engine
