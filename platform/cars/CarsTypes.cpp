/*
 * Registers the car controller's components and the status enumeration, once, under the names by
 * which their fields are reached. The core types go in first.
 */
#include "platform/cars/CarsTypes.h"

#include "platform/cars/FollowCamera.h"
#include "platform/cars/TrafficAIController.h"
#include "platform/cars/TrafficSelfRemoval.h"
#include "platform/cars/Vehicle.h"
#include "platform/cars/VehicleDriver.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void RegisterCarsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry& r = TypeRegistry::Get();

    // Registered ahead of Vehicle, whose `status` field has this type. The two names are separate
    // text from the enumerators, so a new status needs an entry here too.
    r.RegisterEnum<VehicleStatus>("VehicleStatus", {{"Player", VehicleStatus::Player}, {"AI", VehicleStatus::AI}});
    // Once Vehicle and VehicleDriver are registered, the search in Driving recognises them by
    // comparing type pointers; before that it has to fall back on a cast per component.
    r.RegisterComponent<Vehicle>("Vehicle").Field("speed", &Vehicle::speed).Field("status", &Vehicle::status);
    r.RegisterComponent<VehicleDriver>("VehicleDriver").Field("vehicle", &VehicleDriver::vehicle);
    r.RegisterComponent<FollowCamera>("FollowCamera")
        .Field("target", &FollowCamera::target)
        .Field("distance", &FollowCamera::distance)
        .Field("targetOffset", &FollowCamera::targetOffset);
    r.RegisterComponent<TrafficAIController>("TrafficAIController")
        .Field("maxPedestrians", &TrafficAIController::maxPedestrians)
        .Field("maxVehicles", &TrafficAIController::maxVehicles);
    r.RegisterComponent<TrafficSelfRemoval>("TrafficSelfRemoval")
        .Field("removeDistance", &TrafficSelfRemoval::removeDistance)
        .Field("seen", &TrafficSelfRemoval::seen);
}

}  // namespace engine
