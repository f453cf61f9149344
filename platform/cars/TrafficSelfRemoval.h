#pragma once
// TrafficSelfRemoval: a traffic car removes itself once the player has left it behind.
//
// Every frame, while enabled on an active object: with P the player's position (the car the player
// drives, else the player's own object; see Driving::PlayerPosition) and d the distance from this
// object to P, a car that has been within removeDistance of the player at some frame destroys its
// own object at the first later frame at which d exceeds removeDistance. A car the player drives
// (vehicle status Player, on this object or a parent) is never removed, and with no player in the
// world nothing happens. Disabling the component keeps the car (a police car that gives chase).
#include "platform/core/Component.h"

namespace engine {

class TrafficSelfRemoval final : public Component {
public:
    float removeDistance = 200;  // world units

    // Run-time state: the player has come within removeDistance of the car.
    bool seen = false;

protected:
    void Update() override;
};

}  // namespace engine
