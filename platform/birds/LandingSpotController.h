#pragma once
// LandingSpotController: the landing spots of one flock of birds. `spots` lists them; left empty,
// the flock is every LandingSpot on this object and its children.
#include "platform/birds/LandingSpot.h"
#include "platform/core/Component.h"

#include <vector>

namespace engine {

class LandingSpotController final : public Component {
public:
    std::vector<Ref<LandingSpot>> spots;

    // Makes every bird of every spot of the flock fly off.
    void ScareAll();
    // The spots of the flock, as ScareAll reaches them.
    std::vector<Ref<LandingSpot>> Spots() const;
    // Birds of the flock sitting now.
    int landed() const;
};

}  // namespace engine
