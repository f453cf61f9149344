#include "platform/cars/Driving.h"

#include "platform/core/World.h"

#include <vector>

namespace engine {
namespace {

// Every live component of type T, active or not, in creation order.
template <class T>
std::vector<T*> AllLive() {
    std::vector<T*> out;
    World::Current().ForEachLiveComponent([&](Component& c) {
        if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
    });
    return out;
}

}  // namespace

void Driving::Board(Vehicle& car) {
    for (Vehicle* other : AllLive<Vehicle>())
        if (other != &car && other->drivenByPlayer()) other->status = VehicleStatus::AI;
    car.status = VehicleStatus::Player;
    for (VehicleDriver* driver : AllLive<VehicleDriver>()) driver->vehicle = Ref<Vehicle>(car);
}

bool Driving::Board(GameObject& car) {
    Ref<Vehicle> vehicle = VehicleOf(car);
    if (!vehicle) return false;
    Board(*vehicle);
    return true;
}

void Driving::Unboard() {
    for (Vehicle* car : AllLive<Vehicle>())
        if (car->drivenByPlayer()) car->status = VehicleStatus::AI;
    for (VehicleDriver* driver : AllLive<VehicleDriver>()) driver->vehicle = nullptr;
}

bool Driving::SetSpeed(GameObject& car, float speed) {
    Ref<Vehicle> vehicle = VehicleOf(car);
    if (!vehicle) return false;
    vehicle->speed = speed;
    return true;
}

Ref<Vehicle> Driving::Driven() {
    for (Vehicle* car : AllLive<Vehicle>())
        if (car->drivenByPlayer()) return Ref<Vehicle>(car);
    return {};
}

Ref<VehicleDriver> Driving::Driver() {
    const std::vector<VehicleDriver*> drivers = AllLive<VehicleDriver>();
    return drivers.empty() ? Ref<VehicleDriver>() : Ref<VehicleDriver>(drivers.front());
}

std::optional<Vector3> Driving::PlayerPosition() {
    if (Ref<Vehicle> car = Driven()) return car->transform().position();
    if (Ref<VehicleDriver> driver = Driver()) return driver->transform().position();
    return std::nullopt;
}

Ref<Vehicle> Driving::VehicleOf(const GameObject& object) { return object.GetComponentInParent<Vehicle>(); }

}  // namespace engine
