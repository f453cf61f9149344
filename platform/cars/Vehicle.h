#pragma once
// Vehicle: the car controller on a car. Headless, it keeps what the controller reports to the rest of
// the game: who drives the car (its vehicle status) and the speed value it reports. The drivetrain is
// not simulated: a car moves only when something moves its object, and `speed` changes only when
// code (or the runner's `speed CAR V`) sets it. Driving.h seats the player.
#include "platform/core/Component.h"

namespace engine {

enum class VehicleStatus { Player, AI };

class Vehicle final : public Component {
public:
    float speed = 0;                           // the controller's speed value, in its own units
    VehicleStatus status = VehicleStatus::AI;  // Player while the player drives the car

    bool drivenByPlayer() const { return status == VehicleStatus::Player; }
};

}  // namespace engine
