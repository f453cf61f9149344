#include "game/analytics/FirebaseBootstraper.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Debug.h"

#include <fmt/format.h>

namespace CustomAnalytics {

// Start-ups that overlap each run their own check; each that finds the back-end available turns
// collection on again and says so.
engine::Task<> FirebaseBootstraper::InitializeFirebaseAsync() {
    if (_isInitialized) {
        engine::Debug::Log("Firebase already initialized.");
        co_return;
    }
    const engine::DependencyStatus status = co_await engine::Analytics::CheckDependenciesAsync();
    if (status == engine::DependencyStatus::Available) {
        engine::Analytics::SetAnalyticsCollectionEnabled(true);
        _isInitialized = true;
        engine::Debug::Log("Firebase initialized successfully.");
    } else {
        engine::Debug::LogError(
            fmt::format("Could not resolve Firebase dependencies: {0}", engine::DependencyStatusName(status)));
    }
}

}  // namespace CustomAnalytics
