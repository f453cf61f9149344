#pragma once
// What both broadphases (StaticTree, MovingGrid) hold of a collider: its box for this step, its id
// in the contact space and its flags, and the one box test they share.
#include "platform/core/Math.h"

#include <cstdint>

namespace engine {

struct BroadphaseEntry {
    Vector3 min{0}, max{0};
    uint32_t id = 0;
    uint32_t flags = 0;
};

// Whether two boxes meet (touching counts). All six comparisons are made, without a branch for each:
// which axis keeps two boxes apart changes from one pair to the next, which a branch would guess wrong.
inline bool BoxesMeet(const Vector3& aMin, const Vector3& aMax, const Vector3& bMin, const Vector3& bMax) {
    return (aMin.x <= bMax.x) & (bMin.x <= aMax.x) & (aMin.y <= bMax.y) & (bMin.y <= aMax.y) & (aMin.z <= bMax.z) &
           (bMin.z <= aMax.z);
}

// floor(x) for x within the range of int32 (the grids clamp their coordinates first): a conversion
// and a compare, where std::floor is a call on machines without a rounding instruction.
inline int32_t FloorToInt(float x) {
    const auto i = static_cast<int32_t>(x);
    return static_cast<float>(i) > x ? i - 1 : i;
}

}  // namespace engine
