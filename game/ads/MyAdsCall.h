#pragma once
// MyAdsCall: advert operations bound to buttons in the scenes. Only the interstitial buttons do
// anything; the banner and rewarded-advert buttons are kept for the scenes that bind them.
#include "platform/core/Component.h"

class MyAdsCall : public engine::Component {
public:
    void Interestital();
    void TessaryAdInterestital();
    void BannerShow();
    void BannerHide();
    void ShowRewardedAdGoogle();
};
