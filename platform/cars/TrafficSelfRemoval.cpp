/*
 * Compares the player's distance with removeDistance each frame, latching the first approach in
 * seen, so a car that starts out far away survives until the player has once come near.
 */
#include "platform/cars/TrafficSelfRemoval.h"

#include "platform/cars/Driving.h"
#include "platform/core/GameObject.h"

namespace engine {

void TrafficSelfRemoval::Update() {
    if (Ref<Vehicle> car = Driving::VehicleOf(gameObject()); car && car->drivenByPlayer()) return;
    const std::optional<Vector3> player = Driving::PlayerPosition();
    if (!player) return;
    const bool near = Distance(transform().position(), *player) <= removeDistance;
    if (near) {
        seen = true;
    } else if (seen) {
        Destroy(gameObject());
    }
}

}  // namespace engine
