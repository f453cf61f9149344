/*
 * Forwards button presses in the scenes to the static requests of AdsSystem, so a press needs no
 * reference to the facade and is still counted when none exists.
 */
#include "game/ads/MyAdsCall.h"

#include "game/ads/AdsSystem.h"
#include "platform/core/TypeRegistry.h"

void MyAdsCall::Interestital() { AdsSystem::RequestInterstitial(); }
void MyAdsCall::TessaryAdInterestital() { AdsSystem::RequestInterstitial(); }
void MyAdsCall::BannerShow() {}
void MyAdsCall::BannerHide() {}
void MyAdsCall::ShowRewardedAdGoogle() {}

// Scenes bind these operations, so the registered names must keep their spelling.
void RegisterMyAdsCall() {
    engine::TypeRegistry::Get()
        .RegisterComponent<MyAdsCall>("MyAdsCall")
        .Operation("Interestital", &MyAdsCall::Interestital)
        .Operation("TessaryAdInterestital", &MyAdsCall::TessaryAdInterestital)
        .Operation("BannerShow", &MyAdsCall::BannerShow)
        .Operation("BannerHide", &MyAdsCall::BannerHide)
        .Operation("ShowRewardedAdGoogle", &MyAdsCall::ShowRewardedAdGoogle);
}
