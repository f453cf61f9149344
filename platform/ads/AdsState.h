#pragma once
// What the simulated advert SDKs hold, shared by their parts. Main thread only.
#include "platform/ads/AdsSimulator.h"
#include "platform/ads/MediationSdk.h"

#include <memory>
#include <vector>

namespace engine::ads_detail {

struct AdsState {
    // For the process
    AdsSettings settings;
    bool ready = true;
    int interstitialsShown = 0;
    int interstitialRequests = 0;

    // For the run
    std::weak_ptr<MediationManager> manager;
    bool initializationDue = false;  // `ads init` came before the manager was built
    bool interstitialOnScreen = false;
    double interstitialShownAt = 0;  // real time
    std::vector<std::shared_ptr<BannerView>> bannerViews;  // the SDK's unreleased views

    void ResetRun() {
        manager.reset();
        initializationDue = false;
        interstitialOnScreen = false;
        interstitialShownAt = 0;
        bannerViews.clear();
    }
};

AdsState& State();

}  // namespace engine::ads_detail
