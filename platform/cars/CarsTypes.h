#pragma once
namespace engine {
// Registers the car controller's component types (Vehicle, VehicleDriver, FollowCamera,
// TrafficAIController, TrafficSelfRemoval) and the VehicleStatus enumeration. Safe to call more
// than once.
void RegisterCarsTypes();
}  // namespace engine
