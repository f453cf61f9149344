/*
 * Looks up the AI traffic now in force by scanning the controllers in the world and taking the
 * first that is enabled on an active object.
 */
#include "platform/cars/TrafficAIController.h"

#include "platform/core/GameObject.h"

namespace engine {

Ref<TrafficAIController> TrafficAIController::Running() {
    for (const Ref<TrafficAIController>& c : FindObjectsOfType<TrafficAIController>())
        if (c->running()) return c;
    return {};
}

}  // namespace engine
