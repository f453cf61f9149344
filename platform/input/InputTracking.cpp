/*
 * Counts recentre requests in the InputSystem, whose RunStarted sets the count back to 0.
 */
#include "platform/input/InputTracking.h"

#include "platform/input/InputSystem.h"

namespace engine {

void InputTracking::Recenter() {
    ++InputSystem::Get().trackingRecenters;
}

int InputTracking::recenterCount() { return InputSystem::Get().trackingRecenters; }

}  // namespace engine
