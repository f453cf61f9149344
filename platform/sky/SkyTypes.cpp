/*
 * Describes SkyController to the type registry: timeOfDay and skyTime are paired with their setter
 * methods, so a write to either goes through code, while dayLength is registered as a bare member.
 */
#include "platform/sky/SkyTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/sky/SkyController.h"

namespace engine {

void RegisterSkyTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry& r = TypeRegistry::Get();

    r.RegisterComponent<SkyController>("SkyController")
        .Field("timeOfDay", &SkyController::timeOfDay, &SkyController::SetTimeOfDay)
        .Field("dayLength", &SkyController::dayLength)
        .Field("skyTime", &SkyController::skyTime_, &SkyController::SetSkyTime);
}

}  // namespace engine
