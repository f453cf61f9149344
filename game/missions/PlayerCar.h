#pragma once
// The missions' test of "the player's car": a recorded car counts when the car controller on it (or
// on its nearest ancestor) reports the player in the driver's seat. No car, or a car without a
// controller, does not count.
#include "platform/cars/Driving.h"
#include "platform/core/GameObject.h"

namespace missions {

inline bool IsPlayersCar(const engine::Ref<engine::GameObject>& car) {
    if (!car) return false;
    engine::Ref<engine::Vehicle> vehicle = engine::Driving::VehicleOf(*car);
    return vehicle && vehicle->drivenByPlayer();
}

}  // namespace missions
