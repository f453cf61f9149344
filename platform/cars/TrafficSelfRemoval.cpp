#include "platform/cars/TrafficSelfRemoval.h"

#include "platform/cars/Driving.h"
#include "platform/core/ClassState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// P is the same for every traffic car in a frame, and finding it walks every live component, so it
// is looked up once per frame.
struct PlayerAt {
    int frame = -1;
    std::optional<Vector3> position;
};
ClassState<PlayerAt> playerAt{PlayerAt{}};

std::optional<Vector3> PlayerThisFrame() {
    PlayerAt& at = playerAt.get();
    if (at.frame != Time::frameCount) at = {Time::frameCount, Driving::PlayerPosition()};
    return at.position;
}

}  // namespace

void TrafficSelfRemoval::Update() {
    if (Ref<Vehicle> car = Driving::VehicleOf(gameObject()); car && car->drivenByPlayer()) return;
    const std::optional<Vector3> player = PlayerThisFrame();
    if (!player) return;
    const bool near = Distance(transform().position(), *player) <= removeDistance;
    if (near) {
        seen = true;
    } else if (seen) {
        Destroy(gameObject());
    }
}

}  // namespace engine
