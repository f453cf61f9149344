#pragma once
// ShowAdsByTimerService: requests an interstitial each time showAdsTime seconds of play have passed.
// Play time counts only while the service is active and not paused, no interstitial is on screen
// and the time scale is above 0. When the period is over it waits for an interstitial to be ready
// and shows it; any interstitial shown (whoever asked for it) starts the period again.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class AdsSystem;

class ShowAdsByTimerService : public engine::Component {
public:
    float showAdsTime = 90;
    bool isPause = false;
    float _currentTime = 0;
    engine::Coroutine _cycleShowAds;

    // The live facade (AdsSystem::Instance).
    static engine::Ref<::AdsSystem> AdsSystem();
    static bool InterstitialReady();

    void SetPause(bool value);
    void ResetTime();

protected:
    void Start() override;
    // A disabled service stays paused when enabled again, until something clears isPause.
    void OnDisable() override;

private:
    engine::Routine CycleShowAds();
};
