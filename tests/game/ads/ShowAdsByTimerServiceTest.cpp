/*
 * Checks the timer that shows an interstitial after each period of play, 90 seconds unless the
 * scene sets another. Play time is fed in as half-second frames, and the tests read the
 * simulator's count of shown adverts and the timer's _currentTime. An advert on screen holds the
 * timer still, so a test has to close it before play can count again.
 */
#include "AdsGameTestSupport.h"

#include "game/ads/AdsSystem.h"
#include "game/ads/ShowAdsByTimerService.h"
#include "platform/core/Time.h"

#include <cmath>
#include <functional>

namespace adsgametest {
namespace {

// Frames of half a second, so play time adds up exactly.
constexpr float kDt = 0.5f;

// Each test starts in "City", whose "ads" object carries both the facade and the timer under test.
class ShowAdsByTimerServiceTest : public AdsGameTest {
protected:
    void SetUp() override {
        AdsGameTest::SetUp();
        Load("City");
    }
    // Turns seconds into whole frames: 89.5 seconds are 179 frames. Rounding keeps a quotient
    // slightly below a whole number from losing a frame in the cast.
    static void Play(float seconds) { Frames(static_cast<int>(std::lround(seconds / kDt)), kDt); }
    static ShowAdsByTimerService& Timer() { return Get<ShowAdsByTimerService>("ads"); }
    static int Shown() { return AdsSimulator::interstitialsShown(); }
    // Closes the interstitial on screen and lets the closed notice arrive.
    static void CloseAd() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(AdsSimulator::CloseInterstitial());
        Frames(1, kDt);
    }
};

TEST_F(ShowAdsByTimerServiceTest, ATimedInterstitialComesAfterEachNinetySecondsOfPlay) {
    // Stops just short of 90 seconds; the further second, two frames, carries the timer past it.
    Play(89.5f);
    EXPECT_EQ(Shown(), 0);
    Play(1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(AdsSimulator::interstitialRequests(), 1);

    CloseAd();
    Play(89);
    EXPECT_EQ(Shown(), 1) << "the next period counts from the show";
    Play(2);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(ShowAdsByTimerServiceTest, HeldWhileNoneIsReadyThenShownOnTheFirstReadyFrame) {
    AdsSimulator::SetInterstitialReady(false);
    // The advert falls due during these 150 seconds, but the timer checks readiness first and
    // sends no request.
    Play(150);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(AdsSimulator::interstitialRequests(), 0) << "it waits for readiness instead of asking";

    AdsSimulator::SetInterstitialReady(true);
    Frames(1, kDt);
    EXPECT_EQ(Shown(), 1);

    CloseAd();
    // The period starts again at the late show. Had the 60 seconds beyond 90 been kept, the next
    // advert would come after about 30.
    Play(89);
    EXPECT_EQ(Shown(), 1);
    Play(2);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(ShowAdsByTimerServiceTest, TheTimerStandsStillWhileHeldBack) {
    struct Case {
        const char* what;
        std::function<void()> holdBack, release;
    };
    const Case cases[] = {
        {"an interstitial on screen",
         [] {
             AdsSystem::Instance->TryShowInterstitial();
             Frames(1, kDt);
         },
         [] { CloseAd(); }},
        {"time scale 0", [] { Time::timeScale = 0; }, [] { Time::timeScale = 1; }},
        {"paused", [] { Timer().SetPause(true); }, [] { Timer().SetPause(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The passes add up on one timer, but the interstitial of the first sets it back to zero.
        // The later ones reach roughly 25 and 50 seconds here, so no timed advert interferes.
        Play(20);
        const int shown = Shown();
        c.holdBack();
        // Read after holding back, because showing the interstitial has itself reset the timer.
        const float held = Timer()._currentTime;
        // More than two full periods, so a timer that still ran would be noticed.
        Play(200);
        EXPECT_FLOAT_EQ(Timer()._currentTime, held);
        // The first case puts one interstitial on screen itself; the others must show none.
        EXPECT_EQ(Shown(), shown + (c.what == cases[0].what ? 1 : 0));
        c.release();
        Play(5);
        EXPECT_GT(Timer()._currentTime, held);
    }
}

TEST_F(ShowAdsByTimerServiceTest, AnyInterstitialStartsThePeriodAgain) {
    // If these 60 seconds survived the requested advert, the next would come after 30 more, well
    // within the 89 played below.
    Play(60);
    AdsSystem::Instance->TryShowInterstitial();  // say, at a scene change
    Frames(1, kDt);
    CloseAd();
    Play(89);
    EXPECT_EQ(Shown(), 1);
    Play(2);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(ShowAdsByTimerServiceTest, DisablingPausesUntilThePauseIsClearedExplicitly) {
    Play(10);
    // Disabling sets the pause, and enabling again does not lift it; only SetPause(false) does.
    Timer().SetEnabled(false);
    EXPECT_TRUE(Timer().isPause);
    Timer().SetEnabled(true);
    EXPECT_TRUE(Timer().isPause);
    const float held = Timer()._currentTime;
    Play(100);
    EXPECT_FLOAT_EQ(Timer()._currentTime, held);
    EXPECT_EQ(Shown(), 0);

    Timer().SetPause(false);
    // The 10 seconds played before the pause still count: 10 + 81 passes 90.
    Play(81);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(ShowAdsByTimerServiceTest, ThePeriodIsTheScenesOwn) {
    // Changed on the live timer after the load, so the period is read while it runs and not fixed
    // at start-up.
    Timer().showAdsTime = 20;
    Play(21);
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
}  // namespace adsgametest
