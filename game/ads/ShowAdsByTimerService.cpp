/*
 * Counts play time up to showAdsTime, waits for an interstitial to be ready, asks AdsSystem to
 * show it and begins again. The count is shared with AdsSystem, which resets it whenever an
 * interstitial opens.
 */
#include "game/ads/ShowAdsByTimerService.h"

#include "game/ads/AdsSystem.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

// Inside this class the method's name hides the global class, hence the leading colons.
engine::Ref<::AdsSystem> ShowAdsByTimerService::AdsSystem() { return ::AdsSystem::Instance.get(); }

bool ShowAdsByTimerService::InterstitialReady() {
    const auto ads = AdsSystem();
    return ads && ads->AdsIsReady();
}

void ShowAdsByTimerService::SetPause(bool value) { isPause = value; }
void ShowAdsByTimerService::ResetTime() { _currentTime = 0; }

void ShowAdsByTimerService::Start() { _cycleShowAds = StartCoroutine(CycleShowAds()); }

void ShowAdsByTimerService::OnDisable() { isPause = true; }

// Without a registered facade no interstitial is on screen and none is ready.
engine::Routine ShowAdsByTimerService::CycleShowAds() {
    for (;;) {
        while (_currentTime < showAdsTime) {
            const auto ads = AdsSystem();
            // Time stands still during a pause or an open interstitial: with showAdsTime at 60 and
            // frames of 0.5 seconds, 120 counted frames are needed.
            if (!isPause && !(ads && ads->AdsIsShown)) _currentTime += engine::Time::deltaTime;
            co_await engine::NextFrame();
        }
        // The condition holds only with a registered facade, which the unchecked call below relies
        // on.
        co_await engine::WaitUntil(&InterstitialReady);
        _currentTime = 0;
        AdsSystem()->TryShowInterstitial();
    }
}

// _cycleShowAds is a routine handle, which has no reflected form.
void RegisterShowAdsByTimerService() {
    engine::TypeRegistry::Get()
        .RegisterComponent<ShowAdsByTimerService>("ShowAdsByTimerService")
        .Field("showAdsTime", &ShowAdsByTimerService::showAdsTime)
        .Field("isPause", &ShowAdsByTimerService::isPause)
        .Field("_currentTime", &ShowAdsByTimerService::_currentTime)
        .Operation("ResetTime", &ShowAdsByTimerService::ResetTime);
}
