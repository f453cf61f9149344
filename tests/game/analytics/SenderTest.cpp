/*
 * Checks the path of an analytics event from SendAnalytics through the dependency check to the
 * back-end. Until the back-end has started, each send makes its own check and logs the event after
 * the answer; once started, it logs at once. An unavailable status only writes an error line,
 * whereas a check that fails or a value that cannot be converted drops that event. The started
 * state belongs to one application run, so a relaunch begins again with a check.
 */
#include "AnalyticsGameTestSupport.h"

#include "game/analytics/CustomAnalyticsSender.h"
#include "game/analytics/EscapeFromHomeAnalyticEvent.h"
#include "game/analytics/FirebaseInitializer.h"
#include "platform/core/GameObject.h"

namespace analyticsgametest {
namespace {

using namespace CustomAnalytics;
using E = EscapeFromHomeAnalyticEvent;
using Lines = std::vector<std::string>;

TEST_F(GameAnalyticsTest, AFirstSendBeforeTheStartUpHasFinishedRunsItsOwnCheckAndIsLoggedAfterIt) {
    GameObject::Create("Firebase")->AddComponent<FirebaseInitializer>();
    // The component has already asked for a check, but its answer is still pending, so this send
    // asks for a second one and logs nothing yet.
    CustomAnalyticsSender::SendAnalytics(E::GetKey);
    EXPECT_EQ(CountOf(Traced(TraceKind::Analytics), "dependency check requested"), 2u);
    EXPECT_EQ(Analytics::Count("GetKey"), 0);

    Frames();
    EXPECT_EQ(Analytics::Count("GetKey"), 1);
    EXPECT_EQ(Console(), (Lines{"Firebase initialized successfully.", "Firebase initialized successfully."}));
    // Both checks answer and both switch collection on before the event goes out; switching it on
    // twice does no harm to the order.
    EXPECT_EQ(Traced(TraceKind::Analytics),
              (Lines{"dependency check requested", "dependency check requested", "dependency check: Available",
                     "dependency check: Available", "collection on", "collection on", "event GetKey"}));

    // Started now: a send checks nothing more and is logged at once.
    CustomAnalyticsSender::SendAnalytics(E::OpenWindow, {{"level", 3}});
    // No frame has run since the send, so the event was logged within the call.
    EXPECT_EQ(Analytics::Count("OpenWindow"), 1);
    EXPECT_EQ(Console().back(), "Firebase already initialized.");
    EXPECT_EQ(Traced(TraceKind::Analytics).back(), "event OpenWindow {level: 3}");
    EXPECT_EQ(CountOf(Traced(TraceKind::Analytics), "dependency check requested"), 2u);
}

TEST_F(GameAnalyticsTest, WithTheBackEndUnavailableEverySendWritesTheErrorLineAndStillLogsTheEvent) {
    for (const char* status : {"Missing", "NoPermission"}) {
        SCOPED_TRACE(status);
        ClearTrace();
        ASSERT_TRUE(Analytics::SetStatus(status));
        // The event count is not reset between the two statuses: the first pass goes from 0 to 2,
        // the second from 2 to 4.
        const int before = Analytics::Count("CompleteBalance");
        GameObject::Create("Firebase")->AddComponent<FirebaseInitializer>();
        Frames(2);
        CustomAnalyticsSender::SendAnalytics(E::CompleteBalance);
        Frames(2);
        CustomAnalyticsSender::SendAnalytics(E::CompleteBalance);
        Frames(2);

        // Three checks, three lines: one from the component's start-up and one from each of the
        // two sends.
        const std::string error = std::string("error: Could not resolve Firebase dependencies: ") + status;
        EXPECT_EQ(Console(), (Lines{error, error, error})) << "never started, so every send checks again";
        EXPECT_EQ(Analytics::Count("CompleteBalance"), before + 2);
        EXPECT_FALSE(Analytics::collectionEnabled());
    }

    // Once the dependencies are there, the next send starts the back-end.
    ClearTrace();
    // No new component is needed: the send's own check finds the dependencies and starts the
    // back-end.
    Analytics::SetAvailable();
    CustomAnalyticsSender::SendAnalytics(E::CompleteBalance);
    Frames();
    EXPECT_EQ(Console(), Lines{"Firebase initialized successfully."});
    EXPECT_TRUE(Analytics::collectionEnabled());
}

TEST_F(GameAnalyticsTest, AnErrorEndsThatSendOnlyAndNothingIsLoggedForIt) {
    // A boolean value, while the back-end is not started and once it is.
    CustomAnalyticsSender::SendAnalytics(E::GetKey, {{"level", 3}, {"flag", true}});
    CustomAnalyticsSender::SendAnalytics(E::OpenWindow, {{"level", 3}});
    Frames();
    // The back-end has started by now and no frame follows, so this failure is reported within the
    // call itself.
    CustomAnalyticsSender::SendAnalytics(E::GetKey, {{"on", false}});
    EXPECT_EQ(Analytics::Count("GetKey"), 0);
    EXPECT_EQ(Analytics::Count("OpenWindow"), 1);
    EXPECT_EQ(Traced(TraceKind::Error), (Lines{"asynchronous operation failed: Unsupported value type for key: flag",
                                           "asynchronous operation failed: Unsupported value type for key: on"}));

    // A dependency check that itself fails.
    World::Current().BeginRun();
    ClearTrace();
    // Unlike the statuses Missing and NoPermission, which are answers, here the check itself
    // fails, so the event is lost and not logged after an error line.
    Analytics::FailDependencyChecks("services crashed");
    CustomAnalyticsSender::SendAnalytics(E::CompleteEscape);
    Frames();
    EXPECT_EQ(Analytics::Count("CompleteEscape"), 0);
    EXPECT_EQ(Traced(TraceKind::Error), Lines{"asynchronous operation failed: services crashed"});
    Analytics::FailDependencyChecks("");
    // The same event again: it makes a new check, which now succeeds, and brings the count to one.
    CustomAnalyticsSender::SendAnalytics(E::CompleteEscape);
    Frames();
    EXPECT_EQ(Analytics::Count("CompleteEscape"), 1) << "the failed start-up left the back-end not started";
}

TEST_F(GameAnalyticsTest, EachApplicationRunStartsTheBackEndAfreshAndASendCutOffByQuittingIsDropped) {
    GameObject::Create("Firebase")->AddComponent<FirebaseInitializer>();
    Frames();
    // The first run had started the back-end; the single check requested below shows that the new
    // run does not inherit this.
    Relaunch();
    ClearTrace();
    CustomAnalyticsSender::SendAnalytics(E::GetKey);
    EXPECT_EQ(Traced(TraceKind::Analytics), Lines{"dependency check requested"});
    Relaunch();  // quit before the check answers
    EXPECT_EQ(Analytics::Count("GetKey"), 0);
    EXPECT_TRUE(Traced(TraceKind::Error).empty());
    // Two frames would be enough for a late answer to log the event, so the count of zero shows
    // that the send was dropped with its run.
    Frames(2);
    EXPECT_EQ(Analytics::Count("GetKey"), 0);
}

}  // namespace
}  // namespace analyticsgametest
