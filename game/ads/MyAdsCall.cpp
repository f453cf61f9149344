#include "game/ads/MyAdsCall.h"

#include "game/ads/AdsSystem.h"
#include "platform/core/TypeRegistry.h"

namespace {
// With no facade registered there is nothing to ask.
void RequestInterstitial() {
    if (AdsSystem::Instance.get()) AdsSystem::Instance.get()->TryShowInterstitial();
}
}  // namespace

void MyAdsCall::Interestital() { RequestInterstitial(); }
void MyAdsCall::TessaryAdInterestital() { RequestInterstitial(); }
void MyAdsCall::BannerShow() {}
void MyAdsCall::BannerHide() {}
void MyAdsCall::ShowRewardedAdGoogle() {}

void RegisterMyAdsCall() {
    engine::TypeRegistry::Get()
        .RegisterComponent<MyAdsCall>("MyAdsCall")
        .Operation("Interestital", &MyAdsCall::Interestital)
        .Operation("TessaryAdInterestital", &MyAdsCall::TessaryAdInterestital)
        .Operation("BannerShow", &MyAdsCall::BannerShow)
        .Operation("BannerHide", &MyAdsCall::BannerHide)
        .Operation("ShowRewardedAdGoogle", &MyAdsCall::ShowRewardedAdGoogle);
}
