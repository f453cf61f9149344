/*
 * Makes advert placements usable in the engine: a one-time registration describes the component
 * and its click field, then hooks the simulated SDKs into the frame.
 */
#include "platform/ads/AdsTypes.h"

#include "platform/ads/AdPlacement.h"
#include "platform/ads/AdsSimulator.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void RegisterAdsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry::Get().RegisterComponent<AdPlacement>("AdPlacement").Field("clickInteraction", &AdPlacement::clickInteraction);
    AdsSimulator::Install();
}

}  // namespace engine
