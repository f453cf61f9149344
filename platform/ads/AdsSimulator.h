#pragma once
// AdsSimulator: how the simulated advert SDKs behave, and what they have done, for the runner and
// tests. The game never calls it; it uses the SDKs' own surfaces (MediationSdk.h, InWorldAds.h,
// Attribution.h).
//
// Settings and readiness hold for the whole process (content/settings.json, then `ads ready`).
// What the SDKs hold for a run (the manager, banner views, an interstitial on screen, the in-world
// SDK's state) is forgotten when an application run starts. The counters run from the process's
// start, across runs, until ResetCounters.
#include "platform/ads/MediationSdk.h"

#include <optional>
#include <string_view>

namespace engine {

struct AdsSettings {
    bool interstitialReady = true;   // an interstitial is loaded whenever none is on screen
    bool initializeAtStart = true;   // the SDK reports its initialisation right after the manager is
                                     // built; when false, only ReportInitialization (`ads init`) does
    bool consentRequired = false;    // the consent-required flag of the reported configuration
    ConsentStatus userConsent = ConsentStatus::Unknown;
    float interstitialSeconds = 0;   // real seconds an interstitial stays on screen; 0 = until closed
};

std::optional<ConsentStatus> ParseConsentStatus(std::string_view name);  // "Unknown", "Accepted", "Declined"

class AdsSimulator {
public:
    // Replaces the settings; readiness takes the settings' value.
    static void Configure(const AdsSettings& settings);
    static const AdsSettings& settings();

    // `ads ready on|off`: whether an interstitial is loaded (from now on, across runs).
    static void SetInterstitialReady(bool ready);
    static bool interstitialReady();
    // `ads close`: closes the interstitial on screen; false when there is none.
    static bool CloseInterstitial();
    // `ads init`: the SDK reports its initialisation now, or, before the manager is built, as soon
    // as it is built. False when it was reported already in this run.
    static bool ReportInitialization();

    // `ads.banner`: a banner is on screen.
    static bool bannerShown();
    static int bannersOnScreen();
    static std::optional<BannerPosition> bannerPosition();  // of the banner on screen, if one is
    static bool interstitialOnScreen();
    // `ads.interstitials`: interstitials shown.
    static int interstitialsShown();
    // `ads.requests`: interstitial requests the game made.
    static int interstitialRequests();
    static void ResetCounters();

private:
    friend void RegisterAdsTypes();
    static void Install();
};

}  // namespace engine
