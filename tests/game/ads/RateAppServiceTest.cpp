/*
 * Checks the in-app review request against a scripted review service: the flow is requested, then
 * launched, each answer arriving one frame after its step. The stored "ReviewShown" mark is
 * written before the first answer, so one call uses up the only request whatever the outcome.
 * Results are read from the log, error and review lines, and a flow still waiting when the
 * application run ends must leave no further line.
 */
#include "game/ads/RateAppService.h"
#include "tests/game/GameTestSupport.h"

#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/review/Review.h"

namespace {

using namespace gametest;
using Game::Scripts::RateAppService;
using Lines = std::vector<std::string>;

// The review service is shared by the whole process, so it is reset before and after each test to
// keep scripted outcomes from leaking into others.
class RateAppServiceTest : public GameTest {
protected:
    RateAppServiceTest() : GameTest({.inMemoryPrefs = true, .keep = {TraceKind::Log, TraceKind::Review}}) {}
    void BeforeRun() override { ReviewService::Reset(); }
    void AfterRun() override { ReviewService::Reset(); }
};

TEST_F(RateAppServiceTest, AsksOncePerInstallationAndLogsTheOutcomeOfEachStep) {
    constexpr const char* kOpen = "<b><color=red>Open google rate app panel!</color></b>";
    // request and launch are the answers given to the service; log, errors and review are the
    // exact lines expected from both calls together.
    struct Case {
        const char* name;
        bool stored;  // "ReviewShown" already present
        ReviewErrorCode request, launch;
        Lines log, errors, review;
    };
    const Case cases[] = {
        {"both steps succeed", false, ReviewErrorCode::NoError, ReviewErrorCode::NoError,
         {kOpen, "Review flow completed successfully."}, {},
         {"review flow requested", "review flow request: NoError", "review flow launched", "review flow launch: NoError"}},
        {"the request fails: no launch", false, ReviewErrorCode::NetworkError, ReviewErrorCode::NoError,
         {kOpen}, {"Request review flow error: NetworkError"},
         {"review flow requested", "review flow request: NetworkError"}},
        {"the launch fails", false, ReviewErrorCode::NoError, ReviewErrorCode::QuotaExceeded,
         {kOpen}, {"Review flow error: QuotaExceeded"},
         {"review flow requested", "review flow request: NoError", "review flow launched", "review flow launch: QuotaExceeded"}},
        {"already requested", true, ReviewErrorCode::NoError, ReviewErrorCode::NoError, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts as a new installation; without this the mark left by the first case
        // would silence the others.
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetInt("ReviewShown", 1);
        ReviewService::SetOutcome(c.request, c.launch);
        ClearTrace();
        // The service's request count is not reset between cases, so the difference is what is
        // compared.
        const int before = ReviewService::requests();

        RateAppService::RequestReview();
        EXPECT_EQ(Prefs::GetInt("ReviewShown"), 1);  // stored before the service answers
        // Four frames are more than the two that both steps need, so a line too many would also be
        // caught.
        Frames(4);
        // This holds after a failure too: with NetworkError the mark is already stored, so there
        // is no second try.
        RateAppService::RequestReview();  // a second call asks nothing
        Frames(4);

        EXPECT_EQ(ReviewService::requests() - before, c.stored ? 0 : 1);
        EXPECT_EQ(Traced(TraceKind::Log), c.log);
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(Traced(TraceKind::Review), c.review);
    }
}

// A step still waiting when the application run ends is dropped with the run: no line, no error.
TEST_F(RateAppServiceTest, AStepStillWaitingWhenTheRunEndsIsDroppedQuietly) {
    for (int framesBeforeTheEnd : {0, 1}) {  // waiting on the request step, then on the launch step
        SCOPED_TRACE(framesBeforeTheEnd);
        Prefs::DeleteAll();
        ClearTrace();
        RateAppService::RequestReview();
        Frames(framesBeforeTheEnd);
        // Ends the run with one step pending; the frames in the new run give a late answer the
        // chance to show itself.
        World::Current().EndRun();
        World::Current().BeginRun();
        Frames(3);
        // With no frame only "review flow requested" is there. After one frame the request has
        // been answered and the launch started, which makes three lines, and the launch's answer
        // never comes.
        EXPECT_EQ(Traced(TraceKind::Review).size(), framesBeforeTheEnd == 0 ? 1u : 3u);
        EXPECT_EQ(Traced(TraceKind::Log).size(), 1u);  // the opening line only
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(RateAppServiceTest, EachStepAnswersInTheNextFrameOnTheMainThread) {
    RateAppService::RequestReview();
    // The request itself goes out within the call, before any frame.
    EXPECT_EQ(Traced(TraceKind::Review), Lines{"review flow requested"});
    Frames(1);
    // One frame both delivers the first answer and starts the launch, so the whole flow takes two
    // frames.
    EXPECT_EQ(Traced(TraceKind::Review).back(), "review flow launched");
    Frames(1);
    EXPECT_EQ(Traced(TraceKind::Log).back(), "Review flow completed successfully.");
}

}  // namespace
