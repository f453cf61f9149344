#pragma once
// VehicleDriver: the driver's seat on the player. `vehicle` is the car the player drives at the
// moment, empty on foot (and once that car is destroyed). Driving::Board and Driving::Unboard keep
// it in step with the cars' vehicle status.
#include "platform/cars/Vehicle.h"
#include "platform/core/Component.h"

namespace engine {

class VehicleDriver final : public Component {
public:
    Ref<Vehicle> vehicle;

    // The driven car's speed value; 0 on foot.
    float speed() const { return vehicle ? vehicle->speed : 0.f; }
};

}  // namespace engine
