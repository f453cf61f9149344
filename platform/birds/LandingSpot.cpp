/*
 * Empties a spot when its birds are scared and refills it after a delay.
 */
#include "platform/birds/LandingSpot.h"


namespace engine {

void LandingSpot::FlyOff() {
    // Without this, scaring an empty spot would count another flight and schedule another landing.
    if (landed_ == 0) return;
    landed_ = 0;
    ++flights_;
    if (returnAfter > 0) Invoke("Land", returnAfter);
}

void LandingSpot::Land() { landed_ = birds; }

}  // namespace engine
