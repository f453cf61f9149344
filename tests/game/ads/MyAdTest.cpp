/*
 * Checks the advert button handlers and the component that enables an animation until its ad() is
 * called. The handlers reach the SDK through the registered facade, so they are tried both with
 * "City" loaded and with no facade at all. The animation test launches several application runs
 * over one in-memory store, which is what carries the memory of ad() from run to run.
 */
#include "AdsGameTestSupport.h"

#include "game/ads/AdsSystem.h"
#include "game/ads/MyAd.h"
#include "game/ads/MyAdsCall.h"
#include "platform/animation/Animator.h"

namespace adsgametest {
namespace {

using Op = void (MyAdsCall::*)();

TEST_F(AdsGameTest, MyAdsCallAsksForInterstitialsOnlyFromItsInterstitialButtons) {
    Load("City");
    Frames(1);
    Ref<MyAdsCall> buttons = GameObject::Create("Buttons")->AddComponent<MyAdsCall>();
    const struct {
        const char* name;
        Op op;
        int requests;
    } cases[] = {
        {"BannerShow", &MyAdsCall::BannerShow, 0},
        {"BannerHide", &MyAdsCall::BannerHide, 0},
        {"ShowRewardedAdGoogle", &MyAdsCall::ShowRewardedAdGoogle, 0},
        {"Interestital", &MyAdsCall::Interestital, 1},
        {"TessaryAdInterestital", &MyAdsCall::TessaryAdInterestital, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters run on through the cases, so each case is judged by the difference. The
        // last one starts from one request and must end at two.
        const int requests = AdsSimulator::interstitialRequests();
        const int shown = AdsSimulator::interstitialsShown();
        ((*buttons).*c.op)();
        EXPECT_EQ(AdsSimulator::interstitialRequests(), requests + c.requests);
        EXPECT_EQ(AdsSimulator::interstitialsShown(), shown + c.requests);
        EXPECT_FALSE(AdsSimulator::bannerShown());
        // Takes down what the case may have shown, so the next one starts with a clear screen. The
        // result is ignored because the first three cases show nothing.
        AdsSimulator::CloseInterstitial();
        Frames(1);
    }
}

TEST_F(AdsGameTest, MyAdsCallWithoutAFacadeDoesNothing) {
    // No scene is loaded, so no facade is registered and both calls must return without an error.
    Ref<MyAdsCall> buttons = GameObject::Create("Buttons")->AddComponent<MyAdsCall>();
    buttons->Interestital();
    buttons->TessaryAdInterestital();
    Frames(1);
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The animation is enabled at every start until ad() has been called once, then never again.
TEST_F(AdsGameTest, MyAdEnablesItsAnimationUntilAdHasBeenCalled) {
    // Launches a new run and reports whether the animation was on after one frame. The Animator is
    // switched off first, so true can only come from MyAd, and MyAdsTrue is set before that frame.
    auto start = [] {
        World::Current().BeginRun();
        Ref<GameObject> banner = GameObject::Create("Banner");
        banner->AddComponent<Animator>()->SetEnabled(false);
        Ref<MyAd> my = GameObject::Create("MyAd")->AddComponent<MyAd>();
        my->MyAdsTrue = banner;
        Frames(1);
        return std::pair{my, banner->GetComponent<Animator>()->enabled()};
    };
    // Two runs without ad() show that merely starting does not use up the animation.
    for (int run = 0; run < 2; ++run) EXPECT_TRUE(start().second) << "run " << run;

    // ad() is called in this third run; the key it stores outlives the run, so both later starts
    // leave the animation off.
    auto [my, enabled] = start();
    my->ad();
    EXPECT_TRUE(Prefs::HasKey("CityStartt"));
    EXPECT_EQ(Prefs::GetString("CityStartt"), "");
    EXPECT_FALSE(start().second);
    EXPECT_FALSE(start().second);
}

}  // namespace
}  // namespace adsgametest
