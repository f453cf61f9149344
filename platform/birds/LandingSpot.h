#pragma once
// LandingSpot: a place where birds of a flock sit. `birds` birds land there when it awakes; scared
// off, they fly away and land again `returnAfter` seconds of game time later (0: they stay away).
#include "platform/core/Component.h"

namespace engine {

class LandingSpot final : public Component {
public:
    int birds = 3;
    float returnAfter = 0;

    int landed() const { return landed_; }    // birds sitting on the spot now
    int flights() const { return flights_; }  // times its birds were scared off

    // Every bird on the spot flies off; a spot with none sitting is left as it is.
    void FlyOff();
    // The spot's birds come back and sit down.
    void Land();

protected:
    void Awake() override { landed_ = birds; }

private:
    friend void RegisterBirdsTypes();
    int landed_ = 0;   // reflected "landed"
    int flights_ = 0;  // reflected "flights"
};

}  // namespace engine
