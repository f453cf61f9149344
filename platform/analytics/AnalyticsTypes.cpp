/*
 * Hooks the simulated analytics into the frame once per process, after the core types are
 * registered.
 */
#include "platform/analytics/AnalyticsTypes.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/CoreTypes.h"

namespace engine {

void RegisterAnalyticsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    Analytics::Install();
}

}  // namespace engine
