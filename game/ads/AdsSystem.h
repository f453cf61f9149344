#pragma once
// AdsSystem: the one facade through which the game shows interstitials and banners. The first one
// created registers itself as Instance and survives every scene load; one in a later scene removes
// itself. At start-up it starts the in-world adverts and the mediation SDK; once the SDK reports its
// initialisation it initialises the in-world SDK and starts the attribution SDK.
#include "platform/ads/MediationSdk.h"
#include "platform/core/ClassState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>

class ShowAdsByTimerService;
class GadsmeAdsManager;
class GadsmeHolder;

class AdsSystem : public engine::Component {
public:
    static inline engine::ClassState<engine::Ref<AdsSystem>> Instance{{}};
    static inline engine::ClassState<std::shared_ptr<engine::MediationManager>> _manager{nullptr};
    static inline engine::ClassState<std::shared_ptr<engine::BannerView>> _lastAdView{nullptr};

    engine::Ref<ShowAdsByTimerService> adsByTimerService;
    engine::Ref<GadsmeAdsManager> gadsmeAdsManager;
    engine::Ref<GadsmeHolder> gadsmeHolder;
    bool AdsIsShown = false;

    // An interstitial is loaded and can be shown now; false before the mediation manager exists.
    bool AdsIsReady() const;
    engine::Ref<ShowAdsByTimerService> AdsByTimerService() const { return adsByTimerService; }

    void ShowBanner(engine::BannerPosition position);
    void HideBanner();
    // Shows an interstitial if one is ready; a request made while none is ready is dropped.
    void TryShowInterstitial();
    // What callers outside the facade use: each acts on the live facade. With no facade in the run
    // (a scene loaded directly, or the facade destroyed) there is no advert to show, hide or time:
    // an interstitial request is dropped (and counted), the others do nothing, and the caller's
    // operation goes on.
    static void RequestInterstitial();
    static void RequestBanner(engine::BannerPosition position);
    static void RequestHideBanner();
    static void PauseTimedInterstitials(bool paused);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnSdkInitialized(const engine::SdkConfiguration& configuration);
    void OnInterstitialShown();
    void OnInterstitialClosed();
};
