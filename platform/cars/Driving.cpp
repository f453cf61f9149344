#include "platform/cars/Driving.h"

#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <type_traits>

#include <vector>

namespace engine {
namespace {

// Every live component of type T, active or not, in creation order. T is final, so its registered
// type names it exactly (when it is registered): a pointer comparison, where a cast per component
// cost more than the rest of a city frame. Searched again only when a component joined or left the
// world since the last search (traffic asks every frame).
template <class T>
const std::vector<T*>& AllLive() {
    static_assert(std::is_final_v<T>);
    static std::vector<T*> found;
    static uint64_t version = UINT64_MAX;
    const World& world = World::Current();
    if (version != world.membershipVersion()) {
        const TypeInfo* type = TypeRegistry::Get().Find(typeid(T));
        found.clear();
        world.ForEachLiveComponent([&](Component& c) {
            if (type ? c.type() == type : dynamic_cast<T*>(&c) != nullptr) found.push_back(static_cast<T*>(&c));
        });
        version = world.membershipVersion();
    }
    return found;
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
