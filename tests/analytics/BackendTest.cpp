/*
 * Drives the analytics back-end through its static functions and checks what a test can observe:
 * awaited results, event counts, trace lines and the log file. A small coroutine awaits a
 * dependency check and stores the outcome in a struct, which the test reads after stepping frames
 * or ending the run. The event test logs with collection on and off and then compares the counts
 * with the written lines.
 */
#include "AnalyticsTestSupport.h"

#include <optional>
#include <stdexcept>

namespace analyticstest {
namespace {

// Outcome of one awaited check: a good answer fills status, a thrown one fills error, and done is
// set on both paths.
struct CheckResult {
    std::optional<DependencyStatus> status;
    std::string error;
    bool done = false;
};

// Runs at once up to the co_await, so the request is made inside the call, and finishes when the
// back-end resumes it. It writes through out after the caller has moved on, so the struct must
// outlive the wait.
Task<> Check(CheckResult* out) {
    try {
        out->status = co_await Analytics::CheckDependenciesAsync();
    } catch (const std::exception& e) {
        out->error = e.what();
    }
    out->done = true;
}

TEST_F(AnalyticsTest, ADependencyCheckAnswersTheStatusAsRequestedAtTheEndOfTheNextFrame) {
    Frames();
    CheckResult available, missing;
    Check(&available);
    // The status is taken when a check is asked: the first one was asked under Available, the
    // second under Missing.
    ASSERT_TRUE(Analytics::SetStatus("Missing"));
    Check(&missing);
    Analytics::SetAvailable();  // too late for the second check: it was asked already

    EXPECT_FALSE(available.done);
    Frames();
    ASSERT_TRUE(available.done && missing.done);
    EXPECT_EQ(available.status, DependencyStatus::Available);
    EXPECT_EQ(missing.status, DependencyStatus::Missing);
    EXPECT_EQ(Traced(TraceKind::Analytics),
              (std::vector<std::string>{"dependency check requested", "dependency check requested",
                                        "dependency check: Available", "dependency check: Missing"}));

    // Requested during a frame's callbacks, it still takes exactly one more frame.
    CheckResult inFrame;
    // Post runs the callback inside the next frame, so the first Frames() makes the request and
    // the second answers it.
    World::Current().Post([&] { Check(&inFrame); });
    Frames();
    EXPECT_FALSE(inFrame.done);
    Frames();
    EXPECT_TRUE(inFrame.done);
}

TEST_F(AnalyticsTest, AFailingCheckRaisesItsErrorInTheWaitingTask) {
    Analytics::FailDependencyChecks("no services on this device");
    CheckResult r;
    Check(&r);
    Frames();
    ASSERT_TRUE(r.done);
    // The exception leaves the co_await before the assignment, so status stays empty.
    EXPECT_FALSE(r.status);
    EXPECT_EQ(r.error, "no services on this device");
    EXPECT_EQ(Traced(TraceKind::Analytics).back(), "dependency check failed: no services on this device");
}

TEST_F(AnalyticsTest, RunnerStatusNamesAreExactAndAnUnknownNameChangesNothing) {
    for (const char* name : {"Available", "Missing", "Disabled", "Outdated", "Updating", "NoPermission", "Invalid",
                             "Unknown"}) {
        ASSERT_TRUE(Analytics::SetStatus(name)) << name;
        EXPECT_EQ(DependencyStatusName(Analytics::dependencyStatus()), name);
    }
    EXPECT_EQ(static_cast<int>(*ParseDependencyStatus("Available")), 0);
    // Names are matched with their case: "Missing" was accepted above, "missing" is not.
    EXPECT_FALSE(Analytics::SetStatus("missing"));
    EXPECT_FALSE(Analytics::SetStatus("Broken"));
    // The loop ended on Unknown, and the two refused names must leave that in place.
    EXPECT_EQ(Analytics::dependencyStatus(), DependencyStatus::Unknown);
    Analytics::SetAvailable();
    EXPECT_EQ(Analytics::dependencyStatus(), DependencyStatus::Available);
    EXPECT_NE(DependencyStatusNames().find("NoPermission"), std::string::npos);
}

TEST_F(AnalyticsTest, EveryLoggedEventCountsAcrossRunsButOnlyCollectedOnesAreWrittenToTheSaveFolder) {
    // Ask for the folder once: each TempFolder() call replaces the previous folder with a new one.
    const auto folder = TempFolder();
    Analytics::SetSaveFolder(folder);
    EXPECT_EQ(Analytics::logFile(), folder / "analytics.jsonl");

    Analytics::LogEvent("GetKey");  // collection is off when a run starts
    Analytics::SetAnalyticsCollectionEnabled(true);
    Analytics::LogEvent("Score", {AnalyticsParameter::Text("name", "Sam \"the\" cat\n"), AnalyticsParameter::Integer("level", -3),
                                  AnalyticsParameter::Number("ratio", 0.25)});
    Analytics::LogEvent("GetKey");

    World::Current().BeginRun();  // a new application run: collection off again
    EXPECT_FALSE(Analytics::collectionEnabled());
    Analytics::LogEvent("GetKey");

    // One call before collection was on, one while it was on and one in the new run make three;
    // only the middle one reaches the file.
    EXPECT_EQ(Analytics::Count("GetKey"), 3);
    EXPECT_EQ(Analytics::Count("Score"), 1);
    EXPECT_EQ(Analytics::Count("OpenWindow"), 0);
    EXPECT_EQ(Traced(TraceKind::Analytics),
              (std::vector<std::string>{"event GetKey (collection off: not recorded)", "collection on",
                                        "event Score {name: \"Sam \\\"the\\\" cat\\n\", level: -3, ratio: 0.25}",
                                        "event GetKey", "event GetKey (collection off: not recorded)"}));
    // No frame was stepped, so both lines carry time 0.
    EXPECT_EQ(ReadLines(folder / "analytics.jsonl"),
              (std::vector<std::string>{
                  R"({"time":0,"event":"Score","parameters":{"name":"Sam \"the\" cat\n","level":-3,"ratio":0.25}})",
                  R"({"time":0,"event":"GetKey","parameters":{}})"}));
}

TEST_F(AnalyticsTest, ARunEndingUnderAWaitingCheckUnwindsItQuietlyAndNothingResumesLater) {
    CheckResult asked;
    Check(&asked);
    World::Current().EndRun();
    // Ending the run resumes the task with an error, without a frame; Check catches it and still
    // sets done.
    ASSERT_TRUE(asked.done);
    EXPECT_FALSE(asked.status);
    EXPECT_NE(asked.error.find("canceled"), std::string::npos);
    EXPECT_TRUE(Traced(TraceKind::Error).empty());

    World::Current().BeginRun();
    // A check needs one frame for its answer, so two are enough to show one that outlived its run.
    Frames(2);
    EXPECT_EQ(Traced(TraceKind::Analytics), std::vector<std::string>{"dependency check requested"})
        << "no check of the ended run is answered in the next";
}

}  // namespace
}  // namespace analyticstest
