#pragma once
// TrafficAIController: the AI traffic of a city, configured by how many pedestrians and vehicles it
// may keep on the streets. The traffic runs while the controller is enabled on an active object
// (scenes switch it off by deactivating its object, e.g. for a race). Headless, the traffic is the
// cars placed in the scene; the controller spawns nothing.
#include "platform/core/Component.h"

namespace engine {

class TrafficAIController final : public Component {
public:
    int maxPedestrians = 0;
    int maxVehicles = 0;

    bool running() const { return isActiveAndEnabled(); }
    // The first controller whose traffic runs, or empty.
    static Ref<TrafficAIController> Running();
};

}  // namespace engine
