/*
 * Holds the simulated SDKs' state in one process-wide object, which the static methods read and
 * change. A system added to the world clears the per-run part around each run and closes a timed
 * interstitial at the start of a frame. Events for the game go through the manager, which is held
 * weakly: when it is gone, they are dropped.
 */
#include "platform/ads/AdsSimulator.h"

#include "platform/ads/AdsState.h"
#include "platform/ads/Attribution.h"
#include "platform/ads/InWorldAds.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <algorithm>

namespace engine {

namespace ads_detail {
// Built at first use, so callers don't depend on the order in which static objects are
// initialised.
AdsState& State() {
    static AdsState state;
    return state;
}
}  // namespace ads_detail

using ads_detail::AdsState;
using ads_detail::State;

namespace {

// Forgets the SDKs' state of a run, and closes an interstitial once its time on screen is over.
class AdsSdkSystem final : public EngineSystem {
public:
    // Clearing at both ends keeps one run's state from reaching the next, even if something
    // changes it between runs.
    void RunStarted() override { ForgetRun(); }
    void RunEnded() override { ForgetRun(); }
    void BeginFrame() override {
        const AdsState& s = State();
        // With 5 seconds set and an interstitial shown at 10, it closes in the first frame whose
        // real time is at least 15 less the tolerance. A setting of 0 turns the timer off.
        if (s.interstitialOnScreen && s.settings.interstitialSeconds > 0 &&
            World::Current().realTime() - s.interstitialShownAt + Time::dueTolerance >= s.settings.interstitialSeconds)
            AdsSimulator::CloseInterstitial();
    }

private:
    static void ForgetRun() {
        State().ResetRun();
        InWorldAds::ResetRun();
        Attribution::ResetRun();
    }
};

}  // namespace

std::optional<ConsentStatus> ParseConsentStatus(std::string_view name) {
    // Compares with the names ConsentStatusName gives, so the two directions can't drift apart; a
    // name that matches none gives nullopt.
    for (ConsentStatus s : {ConsentStatus::Unknown, ConsentStatus::Accepted, ConsentStatus::Declined})
        if (ConsentStatusName(s) == name) return s;
    return std::nullopt;
}

void AdsSimulator::Install() {
    // Static, so the system outlives this call, and a second call would pass the same object.
    static AdsSdkSystem system;
    World::Current().AddSystem(system);
}

void AdsSimulator::Configure(const AdsSettings& settings) {
    State().settings = settings;
    // Readiness is a separate value: SetInterstitialReady changes it later and leaves the
    // configured settings as they were.
    State().ready = settings.interstitialReady;
}

const AdsSettings& AdsSimulator::settings() { return State().settings; }

void AdsSimulator::SetInterstitialReady(bool ready) { State().ready = ready; }
bool AdsSimulator::interstitialReady() { return State().ready; }

bool AdsSimulator::CloseInterstitial() {
    AdsState& s = State();
    if (!s.interstitialOnScreen) return false;
    // Cleared before the event is raised, so a handler finds no interstitial on screen and a
    // repeated close returns false.
    s.interstitialOnScreen = false;
    Trace::Emit(TraceKind::Ads, "interstitial closed");
    if (auto manager = s.manager.lock()) manager->RaiseFromSdkThread(&MediationManager::interstitialClosed);
    return true;
}

bool AdsSimulator::ReportInitialization() {
    AdsState& s = State();
    if (auto manager = s.manager.lock()) {
        // With a manager built, its own flag tells whether the report was already made.
        if (manager->initialized()) return false;
        manager->ReportInitialization();
        return true;
    }
    if (s.initializationDue) return false;
    // Without a manager the request is only remembered; asking again before one is built returns
    // false.
    s.initializationDue = true;
    return true;
}

int AdsSimulator::bannersOnScreen() {
    const auto& views = State().bannerViews;
    return static_cast<int>(std::count_if(views.begin(), views.end(), [](const auto& v) { return v->onScreen(); }));
}
bool AdsSimulator::bannerShown() { return bannersOnScreen() > 0; }

std::optional<BannerPosition> AdsSimulator::bannerPosition() {
    // With several banners on screen, the first in the list gives the position.
    for (const auto& v : State().bannerViews)
        if (v->onScreen()) return v->position();
    return std::nullopt;
}

bool AdsSimulator::interstitialOnScreen() { return State().interstitialOnScreen; }
int AdsSimulator::interstitialsShown() { return State().interstitialsShown; }
int AdsSimulator::interstitialRequests() { return State().interstitialRequests; }

void AdsSimulator::ResetCounters() {
    // Only the counts go back to zero; an interstitial on screen stays there.
    State().interstitialsShown = 0;
    State().interstitialRequests = 0;
}

}  // namespace engine
