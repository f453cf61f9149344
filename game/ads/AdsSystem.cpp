/*
 * Joins the mediation SDK, the in-world advert manager and the interstitial timer behind one
 * persistent object. Awake settles which instance lives, then subscribes to the mediation events;
 * these keep AdsIsShown current and restart the timer, which reads that flag while it counts. The
 * static Request functions look up Instance on each call and pass the work to the member
 * functions.
 */
#include "game/ads/AdsSystem.h"

#include "game/ads/GadsmeAdsManager.h"
#include "game/ads/GadsmeHolder.h"
#include "game/ads/ShowAdsByTimerService.h"
#include "platform/ads/Attribution.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

using engine::AdType;
using engine::Delegate;

void AdsSystem::Awake() {
    if (!Instance) {
        Instance = engine::Ref<AdsSystem>(this);
        engine::DontDestroyOnLoad(gameObject());
    } else if (Instance != this) {
        // A duplicate leaves before it builds a manager or subscribes, so _manager stays the one
        // the registered instance built.
        engine::Destroy(gameObject());
        return;
    }
    // Must come before Build: it sets GadsmeAdsManager::instance, which OnSdkInitialized
    // dereferences.
    gadsmeAdsManager->InitInstance();
    _manager = engine::MediationManager::Build(
        Delegate<void(const engine::SdkConfiguration&)>(this, &AdsSystem::OnSdkInitialized));
    _manager->interstitialShown.Subscribe(Delegate<void()>(this, &AdsSystem::OnInterstitialShown));
    _manager->interstitialClosed.Subscribe(Delegate<void()>(this, &AdsSystem::OnInterstitialClosed));
    gadsmeHolder->Init();
}

void AdsSystem::OnDisable() {
    if (!_manager) return;
    _manager->interstitialShown.Unsubscribe(Delegate<void()>(this, &AdsSystem::OnInterstitialShown));
    _manager->interstitialClosed.Unsubscribe(Delegate<void()>(this, &AdsSystem::OnInterstitialClosed));
}

// The in-world SDK learns from the mediation SDK whether consent rules apply.
void AdsSystem::OnSdkInitialized(const engine::SdkConfiguration& configuration) {
    GadsmeAdsManager::instance->Init(configuration.isConsentRequired);
    engine::Attribution::Start();
}

// Any interstitial, whoever asked for it, starts the timed period afresh.
void AdsSystem::OnInterstitialShown() {
    AdsIsShown = true;
    adsByTimerService->ResetTime();
}

void AdsSystem::OnInterstitialClosed() { AdsIsShown = false; }

bool AdsSystem::AdsIsReady() const {
    return _manager && _manager->IsAdReady(AdType::Interstitial);
}

void AdsSystem::ShowBanner(engine::BannerPosition position) {
    // _lastAdView holds a single view, so the previous banner is released before its pointer is
    // overwritten.
    HideBanner();
    if (!_manager) return;
    _lastAdView = _manager->GetBannerView(engine::BannerSize::Standard());
    _lastAdView->SetPosition(position);
    _lastAdView->SetActive(true);
}

void AdsSystem::HideBanner() {
    if (!_lastAdView) return;
    _lastAdView->SetActive(false);
    _lastAdView->Release();
    // Cleared so that a second call returns early and does not release the same view twice.
    _lastAdView = nullptr;
}

void AdsSystem::TryShowInterstitial() {
    // Recorded before the readiness test, so that dropped requests are counted too.
    engine::RecordAdRequest(AdType::Interstitial);
    if (AdsIsReady() && _manager) _manager->ShowAd(AdType::Interstitial);
}

void AdsSystem::RequestInterstitial() {
    // Each request is recorded once: by TryShowInterstitial when there is a facade, by the other
    // branch when there is none.
    if (const engine::Ref<AdsSystem> ads = Instance.get())
        ads->TryShowInterstitial();
    else
        engine::RecordAdRequest(AdType::Interstitial, "no advert facade");
}

void AdsSystem::RequestBanner(engine::BannerPosition position) {
    if (const engine::Ref<AdsSystem> ads = Instance.get()) ads->ShowBanner(position);
}

void AdsSystem::RequestHideBanner() {
    if (const engine::Ref<AdsSystem> ads = Instance.get()) ads->HideBanner();
}

void AdsSystem::PauseTimedInterstitials(bool paused) {
    // Holds the countdown without clearing it: paused at 20 seconds, it goes on from 20 unless
    // ResetTime ran meanwhile.
    if (const engine::Ref<AdsSystem> ads = Instance.get()) ads->AdsByTimerService()->isPause = paused;
}

// Instance, _manager and _lastAdView are class-wide; ShowBanner takes an argument, so it is a code
// operation only.
void RegisterAdsSystem() {
    engine::TypeRegistry::Get()
        .RegisterComponent<AdsSystem>("AdsSystem")
        .ClassField("Instance", AdsSystem::Instance)
        .Field("adsByTimerService", &AdsSystem::adsByTimerService)
        .Field("gadsmeAdsManager", &AdsSystem::gadsmeAdsManager)
        .Field("gadsmeHolder", &AdsSystem::gadsmeHolder)
        .Field("AdsIsShown", &AdsSystem::AdsIsShown)
        .Operation("HideBanner", &AdsSystem::HideBanner)
        .Operation("TryShowInterstitial", &AdsSystem::TryShowInterstitial);
}
