#include "game/analytics/FirebaseInitializer.h"

#include "game/analytics/FirebaseBootstraper.h"
#include "platform/core/TypeRegistry.h"

namespace CustomAnalytics {

namespace {
// Waits for the start-up and does nothing after it; it needs nothing of the component, which may be
// gone by the time the start-up ends.
engine::Task<> StartUp() { co_await FirebaseBootstraper::InitializeFirebaseAsync(); }
}  // namespace

void FirebaseInitializer::Awake() { StartUp(); }

}  // namespace CustomAnalytics

void RegisterFirebaseInitializer() {
    engine::TypeRegistry::Get().RegisterComponent<CustomAnalytics::FirebaseInitializer>("FirebaseInitializer");
}
