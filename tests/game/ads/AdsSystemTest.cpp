/*
 * Drives the advert facade through scene loads, banner and interstitial requests, and judges it by
 * the simulator's counters, the advert trace and the static pointers Instance, _manager and
 * _lastAdView. Those statics are shared by all facades, and a new application run empties them.
 * Shown and closed notices reach the facade through the main-thread queue, so the tests run a
 * frame between an SDK event and the check of AdsIsShown. Loading "City" has to come before
 * Facade() is used.
 */
#include "AdsGameTestSupport.h"

#include "game/ads/AdsSystem.h"
#include "game/ads/GadsmeAdsManager.h"
#include "game/ads/ShowAdsByTimerService.h"
#include "platform/ads/InWorldAds.h"
#include "platform/rendering/Camera.h"

namespace adsgametest {
namespace {

using Lines = std::vector<std::string>;

class AdsSystemTest : public AdsGameTest {
protected:
    // Dereferences the static pointer afresh at each call, so it needs a registered facade and
    // follows whichever one is registered now.
    static AdsSystem& Facade() { return *AdsSystem::Instance.get(); }
};

TEST_F(AdsSystemTest, StartUpRegistersTheFacadeAndStartsTheOtherSdksOnceTheAdSdkHasInitialised) {
    // Both passes share one test body: BeginRun drops the facade of the pass before, and clearing
    // the trace leaves only this pass's lines to compare. The settings go in before the load so
    // that the start-up already meets them.
    for (const bool consentRequired : {false, true}) {
        SCOPED_TRACE(consentRequired);
        AdsSettings settings;
        settings.consentRequired = consentRequired;
        AdsSimulator::Configure(settings);
        World::Current().BeginRun();
        ads.clear();

        Load("City");
        ASSERT_TRUE(AdsSystem::Instance.get());
        EXPECT_EQ(&Facade().gameObject(), &Obj("ads"));
        // The facade has left "City" for the scene that outlives single loads.
        EXPECT_EQ(Facade().gameObject().scene().name(), "DontDestroyOnLoad");
        EXPECT_TRUE(GadsmeAdsManager::instance == &Get<GadsmeAdsManager>("ads"));
        EXPECT_FALSE(InWorldAds::initialized()) << "the ad SDK's notice has not reached the main thread yet";

        Frames(1);
        const std::string consent = consentRequired ? "true" : "false";
        // The whole list is compared, so the order counts: the camera and the consent reach the
        // in-world SDK before it is initialised, and attribution starts last.
        EXPECT_EQ(ads, (Lines{"mediation manager built", "SDK initialised (consent required: " + consent + ")",
                              "in-world ads camera City Camera", "in-world ads GDPR consent " + consent,
                              "in-world ads initialised", "attribution SDK started"}));
        EXPECT_EQ(InWorldAds::gdprConsent(), consentRequired);
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AdsSystemTest, TheFirstFacadeSurvivesSceneLoadsAndLaterOnesRemoveThemselves) {
    Load("City");
    Frames(1);
    AdsSystem* first = &Facade();
    ShowAdsByTimerService* timer = &Get<ShowAdsByTimerService>("ads");

    Load("Home");
    Frames(1);
    EXPECT_EQ(&Facade(), first);
    // "Home" brings a facade of its own, so a count of one means that the second has gone.
    EXPECT_EQ(FindObjectsOfType<AdsSystem>().size(), 1u);
    EXPECT_EQ(Facade().AdsByTimerService().get(), timer) << "the timer service lives with the facade";
    // The trace runs on over both loads; a single line shows that the duplicate built nothing.
    EXPECT_EQ(CountOf(ads, "mediation manager built"), 1u);
    EXPECT_EQ(CountOf(ads, "attribution SDK started"), 1u);

    // The removed duplicate took none of the live facade's notice handlers with it.
    Facade().TryShowInterstitial();
    Frames(1);
    EXPECT_TRUE(Facade().AdsIsShown);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AdsSystemTest, ShownAndClosedNoticesArriveThroughTheMainThreadQueue) {
    Load("City");
    Frames(1);
    // Any value other than zero would do; it makes the reset by the shown notice visible.
    Get<ShowAdsByTimerService>("ads")._currentTime = 40;
    ASSERT_TRUE(Facade().AdsIsReady());

    Facade().TryShowInterstitial();
    EXPECT_EQ(AdsSimulator::interstitialRequests(), 1);
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 1);
    EXPECT_FALSE(Facade().AdsIsShown) << "the shown notice is delivered at the end of a frame";
    Frames(1);
    EXPECT_TRUE(Facade().AdsIsShown);
    EXPECT_FLOAT_EQ(Get<ShowAdsByTimerService>("ads")._currentTime, 0);

    // Closing is queued in the same way: the flag stays true until the next frame has run.
    ASSERT_TRUE(AdsSimulator::CloseInterstitial());
    EXPECT_TRUE(Facade().AdsIsShown);
    Frames(1);
    EXPECT_FALSE(Facade().AdsIsShown);
}

TEST_F(AdsSystemTest, ARequestMadeWhileNoneIsReadyIsDropped) {
    Load("City");
    Frames(1);
    // The request is counted by the SDK but shows nothing. Readiness then returns and ten frames
    // pass, which would reveal a request kept for later.
    AdsSimulator::SetInterstitialReady(false);
    EXPECT_FALSE(Facade().AdsIsReady());
    Facade().TryShowInterstitial();
    AdsSimulator::SetInterstitialReady(true);
    Frames(10);
    EXPECT_EQ(AdsSimulator::interstitialRequests(), 1);
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 0);
    EXPECT_FALSE(Facade().AdsIsShown);
}

TEST_F(AdsSystemTest, AtMostOneBannerIsOnScreen) {
    Load("City");
    // No frame is needed first: the manager already exists when the load returns.
    Facade().ShowBanner(BannerPosition::TopCenter);
    Facade().ShowBanner(BannerPosition::TopCenter);
    EXPECT_EQ(AdsSimulator::bannersOnScreen(), 1);
    EXPECT_EQ(AdsSimulator::bannerPosition(), BannerPosition::TopCenter);
    ASSERT_TRUE(AdsSystem::_lastAdView.get());
    EXPECT_TRUE(AdsSystem::_lastAdView.get()->onScreen());

    Facade().HideBanner();
    EXPECT_FALSE(AdsSimulator::bannerShown());
    EXPECT_FALSE(AdsSystem::_lastAdView.get());
    // The trace length is taken after the real hide, so any line from the second hide would show.
    const size_t lines = ads.size();
    Facade().HideBanner();
    EXPECT_EQ(ads.size(), lines) << "hiding with no banner shown does nothing";
    // Two shows and two hides: the second ShowBanner takes down the first banner, and the first
    // HideBanner takes down the second.
    EXPECT_EQ(CountOf(ads, "banner shown at TopCenter"), 2u);
    EXPECT_EQ(CountOf(ads, "banner hidden"), 2u);
}

TEST_F(AdsSystemTest, BeforeTheMediationManagerExistsRequestsDoNothing) {
    // A facade whose start-up stops at its missing in-world manager never builds the SDK manager.
    Ref<AdsSystem> facade = GameObject::Create("Ads")->AddComponent<AdsSystem>();
    // The error is there without a frame, so start-up runs inside AddComponent.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("gadsmeAdsManager"), std::string::npos) << errors[0];
    // Registration happens before the missing manager stops the start-up, so callers can reach a
    // facade that has no SDK manager.
    ASSERT_EQ(AdsSystem::Instance.get(), facade);
    EXPECT_FALSE(AdsSystem::_manager.get());

    EXPECT_FALSE(facade->AdsIsReady());
    facade->ShowBanner(BannerPosition::TopCenter);
    facade->TryShowInterstitial();
    Frames(1);
    EXPECT_FALSE(AdsSimulator::bannerShown());
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 0);
    // Still the one error from start-up: the three calls above added none.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(AdsSystemTest, ADisabledFacadeNoLongerHearsTheNotices) {
    Load("City");
    Frames(1);
    Facade().SetEnabled(false);
    Facade().TryShowInterstitial();
    Frames(1);
    // A disabled facade still passes requests on; only the notice coming back is no longer heard.
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 1);
    EXPECT_FALSE(Facade().AdsIsShown);
}

TEST_F(AdsSystemTest, ANewApplicationRunStartsWithoutAFacade) {
    Load("City");
    Facade().ShowBanner(BannerPosition::TopCenter);
    Frames(1);
    // The run ends with a banner on screen, so _lastAdView is set and its clearing is really
    // tested.
    World::Current().BeginRun();
    EXPECT_FALSE(AdsSystem::Instance.get());
    EXPECT_FALSE(AdsSystem::_manager.get());
    EXPECT_FALSE(AdsSystem::_lastAdView.get());
    EXPECT_FALSE(GadsmeAdsManager::instance.get());

    Load("City");
    Frames(1);
    EXPECT_EQ(&Facade().gameObject(), &Obj("ads"));
    // One start per run: the trace is not cleared between the two.
    EXPECT_EQ(CountOf(ads, "attribution SDK started"), 2u);
}

}  // namespace
}  // namespace adsgametest
