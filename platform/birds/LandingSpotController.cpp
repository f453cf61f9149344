/*
 * Scares and counts a flock through Spots, which is worked out anew on each call, so spots added
 * later are included.
 */
#include "platform/birds/LandingSpotController.h"

#include "platform/core/GameObject.h"

namespace engine {

std::vector<Ref<LandingSpot>> LandingSpotController::Spots() const {
    if (!spots.empty()) return spots;
    return gameObject().GetComponentsInChildren<LandingSpot>(true);
}

void LandingSpotController::ScareAll() {
    // Listed references may be empty, hence the check on each.
    for (const Ref<LandingSpot>& spot : Spots())
        if (spot) spot->FlyOff();
}

int LandingSpotController::landed() const {
    int n = 0;
    for (const Ref<LandingSpot>& spot : Spots())
        if (spot) n += spot->landed();
    return n;
}

}  // namespace engine
