#pragma once
// Driving: the player getting in and out of cars, as the runner's `drive`, `unboard` and `speed`
// commands and the car controller's own boarding do it. Only one car is the player's at a time.
// Every live car and driver of the loaded scenes counts, active or not.
#include "platform/cars/Vehicle.h"
#include "platform/cars/VehicleDriver.h"
#include "platform/core/GameObject.h"

#include <optional>

namespace engine {

class Driving {
public:
    // The player takes the driver's seat of `car`: its status becomes Player, any other car the
    // player drove goes back to AI, and every VehicleDriver knows `car` as its vehicle.
    static void Board(Vehicle& car);
    // The same for the Vehicle on `car` or its nearest ancestor; false (nothing changes) without one.
    static bool Board(GameObject& car);
    // The player leaves the car: every car with status Player goes back to AI and every driver's
    // vehicle becomes empty. The cars keep their speed values.
    static void Unboard();
    // Sets the speed value the controller of `car` reports.
    static void SetSpeed(Vehicle& car, float speed) { car.speed = speed; }
    // The same for the Vehicle on `car` or its nearest ancestor; false without one.
    static bool SetSpeed(GameObject& car, float speed);

    // The car the player drives (the first car with status Player), or empty.
    static Ref<Vehicle> Driven();
    // The first VehicleDriver, or empty.
    static Ref<VehicleDriver> Driver();
    // Where the player is: the driven car's position, else the driver's object's; none without either.
    static std::optional<Vector3> PlayerPosition();
    // The Vehicle on the object or its nearest ancestor, or empty.
    static Ref<Vehicle> VehicleOf(const GameObject& object);
};

}  // namespace engine
