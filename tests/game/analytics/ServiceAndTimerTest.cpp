/*
 * Drives the play-time timer and the one-off analytics events through simulated launches. The
 * tests call CustomAnalyticsService, advance the clock with RunUntil or Frames, and compare two
 * records: the flags and total kept in Prefs, and the sends counted by Analytics. Relaunch ends
 * one launch and begins the next; both records carry over it, while the timer has to be set up
 * again by InitializeAnalytics.
 */
#include "AnalyticsGameTestSupport.h"

#include "game/analytics/CustomAnalyticsService.h"
#include "game/analytics/CustomAnalyticsSpendTimer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace analyticsgametest {
namespace {

using namespace CustomAnalytics;

TEST_F(GameAnalyticsTest, PlayTimeAccumulatesOverLaunchesAndEachMilestoneIsSentOnce) {
    // First launch of a new installation: six minutes of play.
    CustomAnalyticsService::InitializeAnalytics();
    Ref<GameObject> holder = GameObject::Find("CustomAnalyticsSpendTimer");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->scene().name(), "DontDestroyOnLoad");
    RunUntil(299.5f);
    EXPECT_FALSE(Prefs::HasKey("Timespend_5_min"));
    RunUntil(300);
    EXPECT_TRUE(Prefs::HasKey("Timespend_5_min")) << "flag stored as the send starts";
    Frames();
    EXPECT_EQ(Analytics::Count("Timespend_5_min"), 1);
    RunUntil(360);
    EXPECT_FALSE(Prefs::HasKey("playingTime")) << "a launch killed now would store no play time";

    Relaunch();
    EXPECT_NEAR(Prefs::GetFloat("playingTime"), 360, 0.05);

    // Second launch: the timer starts at 360 s, so ten minutes are reached after 240 s.
    CustomAnalyticsService::InitializeAnalytics();
    // The clock restarts with each launch: 360 s stored plus 239.5 s played is 599.5 s, just short
    // of the 600 s milestone.
    RunUntil(239.5f);
    EXPECT_FALSE(Prefs::HasKey("Timespend_10_min"));
    RunUntil(240);
    Frames();
    EXPECT_EQ(Analytics::Count("Timespend_10_min"), 1);
    EXPECT_EQ(Analytics::Count("Timespend_5_min"), 1) << "not sent again";

    Relaunch();
    EXPECT_NEAR(Prefs::GetFloat("playingTime"), 600, 0.1);
    EXPECT_EQ(Analytics::Count("Timespend_30_min"), 0);
}

TEST_F(GameAnalyticsTest, ALaunchPastSeveralMilestonesHandlesOnePerFrame) {
    // 700 s lies past the 300 s and 600 s milestones but below 1800 s, so two sends are due at
    // once and must be spread over successive frames.
    Prefs::SetFloat("playingTime", 700);
    CustomAnalyticsService::InitializeAnalytics();
    Frames();
    EXPECT_TRUE(Prefs::HasKey("Timespend_5_min"));
    EXPECT_FALSE(Prefs::HasKey("Timespend_10_min"));
    Frames();
    EXPECT_TRUE(Prefs::HasKey("Timespend_10_min"));
    Frames();
    EXPECT_EQ(Analytics::Count("Timespend_5_min"), 1);
    EXPECT_EQ(Analytics::Count("Timespend_10_min"), 1);
    EXPECT_FALSE(Prefs::HasKey("Timespend_30_min"));
}

TEST_F(GameAnalyticsTest, AfterTheFinalMilestoneTheTimerStoresPlayTimeRemovesItselfAndIsNeverMadeAgain) {
    // Ten seconds short of 1800 s. No flags are set, so the two earlier milestones are due as well
    // and are dealt with in the first frames.
    Prefs::SetFloat("playingTime", 1790);
    CustomAnalyticsService::InitializeAnalytics();
    Ref<GameObject> holder = GameObject::Find("CustomAnalyticsSpendTimer");
    RunUntil(9.5f);
    EXPECT_TRUE(holder->GetComponent<CustomAnalyticsSpendTimer>());
    RunUntil(10);
    EXPECT_TRUE(Prefs::HasKey("Timespend_30_min"));
    // The holder object is still dereferenced here, so the timer may remove its own component but
    // not the object.
    EXPECT_FALSE(holder->GetComponent<CustomAnalyticsSpendTimer>());
    EXPECT_NEAR(Prefs::GetFloat("playingTime"), 1800, 0.01);
    Frames();
    EXPECT_EQ(Analytics::Count("Timespend_30_min"), 1);

    Relaunch();
    CustomAnalyticsService::InitializeAnalytics();
    EXPECT_FALSE(GameObject::Find("CustomAnalyticsSpendTimer"));
    // A timer still running would raise the stored total from 1800 to 1860 s.
    RunUntil(60);
    Relaunch();
    EXPECT_NEAR(Prefs::GetFloat("playingTime"), 1800, 0.01) << "no timer, nothing stored";
}

TEST_F(GameAnalyticsTest, EveryOneOffEventReachesTheBackEndOncePerInstallationUntilTheStoreIsWiped) {
    const std::vector<EscapeFromHomeAnalyticEvent> steps{
        EscapeFromHomeAnalyticEvent::GetKey, EscapeFromHomeAnalyticEvent::OpenWindow,
        EscapeFromHomeAnalyticEvent::CompleteBalance, EscapeFromHomeAnalyticEvent::CompleteEscape};
    const std::vector<AnalyticTimeSpendEvent> milestones{AnalyticTimeSpendEvent::Timespend_5_min,
                                                         AnalyticTimeSpendEvent::Timespend_10_min,
                                                         AnalyticTimeSpendEvent::Timespend_30_min};
    // Two launches with two rounds each request every event four times, which covers repeats both
    // within a launch and across a relaunch.
    for (int launch = 0; launch < 2; ++launch) {
        for (int twice = 0; twice < 2; ++twice) {
            for (auto step : steps) CustomAnalyticsService::SendCompleteEscapeFromHomeStep(step);
            for (auto m : milestones) CustomAnalyticsService::SendTimeSpend(m);
            Frames(2);
        }
        Relaunch();
    }
    for (auto step : steps) EXPECT_EQ(Analytics::Count(ToString(step)), 1) << ToString(step);
    for (auto m : milestones) EXPECT_EQ(Analytics::Count(ToString(m)), 1) << ToString(m);

    Prefs::DeleteAll();
    CustomAnalyticsService::SendCompleteEscapeFromHomeStep(EscapeFromHomeAnalyticEvent::CompleteEscape);
    Frames(2);
    // Wiping the store removes the flags but not the back end's count, so the one earlier send
    // plus this one makes 2.
    EXPECT_EQ(Analytics::Count("CompleteEscape"), 2);
}

}  // namespace
}  // namespace analyticsgametest
