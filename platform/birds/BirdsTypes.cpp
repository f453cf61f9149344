/*
 * Registers the landing spot and its controller by name, once, after the core types they rely on.
 * The private counters of LandingSpot are reachable here because this function is its friend.
 */
#include "platform/birds/BirdsTypes.h"

#include "platform/birds/LandingSpot.h"
#include "platform/birds/LandingSpotController.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void RegisterBirdsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry& r = TypeRegistry::Get();

    // LandingSpot::FlyOff passes "Land" to Invoke as text, so renaming that method means changing
    // the string there as well.
    r.RegisterComponent<LandingSpot>("LandingSpot")
        .Field("birds", &LandingSpot::birds)
        .Field("returnAfter", &LandingSpot::returnAfter)
        .Field("landed", &LandingSpot::landed_)
        .Field("flights", &LandingSpot::flights_)
        .Operation("FlyOff", &LandingSpot::FlyOff)
        .Operation("Land", &LandingSpot::Land);
    r.RegisterComponent<LandingSpotController>("LandingSpotController")
        .Field("spots", &LandingSpotController::spots)
        .Operation("ScareAll", &LandingSpotController::ScareAll);
}

}  // namespace engine
