// The fixture the suites share (tests/support/EngineTest.h): what it keeps of the trace, and that a
// new set-up starts from an empty store and a new run. A fault here would make every suite's checks
// on `errors` pass without looking.
#include "tests/support/EngineTest.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace enginefixturetest {
namespace {

using namespace engine;
using Lines = std::vector<std::string>;

class EngineFixtureTest : public testsupport::EngineTest {
protected:
    EngineFixtureTest()
        : EngineTest({.registrations = {RegisterCoreTypes},
                      .inMemoryPrefs = true,
                      .keep = {TraceKind::Log},
                      .frameTime = 0.25f}) {}
};

TEST_F(EngineFixtureTest, KeepsErrorsAndTheKindsAskedForEachAloneAndAllInOrder) {
    Debug::Log("one");
    Debug::LogError("two");
    Trace::Emit(TraceKind::Ads, "not kept");
    Debug::Log("three");
    EXPECT_EQ(errors, Lines{"two"});
    EXPECT_EQ(Traced(TraceKind::Log), (Lines{"one", "three"}));
    const std::vector<std::pair<TraceKind, std::string>> inOrder = {
        {TraceKind::Log, "one"}, {TraceKind::Error, "two"}, {TraceKind::Log, "three"}};
    EXPECT_EQ(trace, inOrder);
    EXPECT_NONFATAL_FAILURE((void)Traced(TraceKind::Ads), "does not keep trace lines of kind");

    ClearTrace();
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(Traced(TraceKind::Log).empty());
    EXPECT_TRUE(trace.empty());
}

// A test's own capture takes the lines while it lives; the fixture's capture goes on after it.
TEST_F(EngineFixtureTest, ANestedTraceCaptureHandsTheSinkBack) {
    {
        testsupport::TraceCapture inner;
        Debug::LogError("inside");
        EXPECT_EQ(inner.Of(TraceKind::Error), Lines{"inside"});
    }
    Debug::LogError("after");
    EXPECT_EQ(errors, Lines{"after"});
}

TEST_F(EngineFixtureTest, EachSetUpBeginsANewRunOverAnEmptyStoreWithTheFixturesFrames) {
    Frames(2);
    Step();
    EXPECT_FLOAT_EQ(Time::time, 0.52f);
    Seconds(1);  // four frames of 0.25 s
    EXPECT_EQ(Time::frameCount, 7);
    NewObject("Left behind");
    Prefs::SetInt("player_money", 5);

    TearDown();
    SetUp();
    EXPECT_FALSE(Prefs::HasKey("player_money"));
    EXPECT_EQ(World::Current().Find("Left behind"), nullptr);
    EXPECT_EQ(Time::time, 0);
}

}  // namespace
}  // namespace enginefixturetest
