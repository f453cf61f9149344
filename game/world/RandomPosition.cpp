/*
 * Shifts and turns its object on a repeating timer, with a separate random pick from each of two
 * lists.
 */
#include "game/world/RandomPosition.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace {
constexpr float kPeriod = 26;

// Returns a pointer into the list itself, or null when it is empty, so a caller must use it before
// the list changes.
template <class T>
const T* Pick(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[engine::Random::Range(0, static_cast<int>(list.size()))];
}
}  // namespace

void RandomPosition::Start() { InvokeRepeating("Jump", 0, kPeriod); }

// An empty list leaves its half of the move out: no offset, or no new rotation.
void RandomPosition::Jump() {
    // Starting at (0, 0, 0), two picks of (1, 0, 0) end at (2, 0, 0); the rotation below replaces
    // the old one instead.
    if (const engine::Vector3* offset = Pick(positions))
        transform().SetLocalPosition(transform().localPosition() + *offset);
    if (const engine::Vector3* euler = Pick(rotate)) transform().SetEulerAngles(*euler);
}

void RegisterRandomPosition() {
    engine::TypeRegistry::Get()
        .RegisterComponent<RandomPosition>("RandomPosition")
        .Field("positions", &RandomPosition::positions)
        .Field("rotate", &RandomPosition::rotate)
        .Operation("Jump", &RandomPosition::Jump);
}
