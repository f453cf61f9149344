/*
 * Checks a sky's clock: how hours of the day map to the stored fraction of a day, how that
 * fraction advances with game time, and what a scene file puts in it. SetUp gives every test a new
 * controller on its own object, and the scene test finds a second one that it loads from JSON. The
 * clock tests play whole 0.1 s frames through the world and then compare the fraction with
 * hand-worked sums.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/SceneSupport.h"

#include "platform/core/FieldPath.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/sky/SkyController.h"
#include "platform/sky/SkyTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace skytest {
namespace {

using namespace engine;

constexpr float kSlack = 1e-4f;

// Frames are 0.1 s long.
class SkyTest : public testsupport::EngineTest {
protected:
    SkyTest() : EngineTest({.registrations = {RegisterCoreTypes, RegisterSkyTypes}, .frameTime = 0.1f}) {}
    void SetUp() override {
        EngineTest::SetUp();
        // Must follow the base SetUp, which registers the component's type and begins the run.
        sky = NewObject("Sky").AddComponent<SkyController>();
    }
    void TearDown() override {
        // The time scale is global, so a test's change would otherwise reach the tests after it.
        Time::timeScale = 1;
        EngineTest::TearDown();
    }
    // Sets a reflected field the way the runner's `set` does: through the owner's setter.
    void SetField(const char* name, float value) { WriteFieldPath(*sky, name, value); }
    Ref<SkyController> sky;
};

TEST_F(SkyTest, SkyTimeIsHoursOfTheDayOnATwentyFourHourDial) {
    struct Case {
        float hours, timeOfDay, readBack;
    };
    // Hours divide by 24 and wrap into one day, so 30 h is 1.25 days, kept as 0.25 and read back
    // as 6, while -1 h becomes 23.
    const Case cases[] = {
        {2.28f, 0.095f, 2.28f},  // the story's night set-up: before the day look starts at 0.17
        {18, 0.75f, 18},         {0, 0, 0},  {24, 0, 0}, {30, 0.25f, 6}, {-1, 23.f / 24, 23},
    };
    for (const Case& c : cases) {
        sky->SetSkyTime(c.hours);
        EXPECT_NEAR(sky->timeOfDay, c.timeOfDay, kSlack) << c.hours;
        EXPECT_NEAR(sky->skyTime(), c.readBack, 1e-3f) << c.hours;
    }
    // The end of the day is stored as 0, not 1, and 1.5 days wrap to 0.5, which is noon.
    sky->SetTimeOfDay(1);
    EXPECT_EQ(sky->timeOfDay, 0);
    sky->SetTimeOfDay(1.5f);
    EXPECT_NEAR(sky->skyTime(), 12, 1e-3f);

    SetField("skyTime", 2.28f);
    EXPECT_NEAR(sky->timeOfDay, 0.095f, kSlack);
    SetField("timeOfDay", -0.25f);
    EXPECT_NEAR(sky->timeOfDay, 0.75f, kSlack);
    EXPECT_NEAR(sky->skyTime(), 18, 1e-3f);
}

TEST_F(SkyTest, TheDayRunsWithGameTimeAndWrapsPastMidnight) {
    sky->timeOfDay = 0.5f;
    sky->dayLength = 0;
    Seconds(5);
    EXPECT_EQ(sky->timeOfDay, 0.5f);  // stands still

    sky->dayLength = 40;
    // 10 s of a 40 s day add a quarter: 0.5 + 0.25.
    Seconds(10);
    EXPECT_NEAR(sky->timeOfDay, 0.75f, kSlack);
    EXPECT_NEAR(sky->skyTime(), 18, 1e-2f);

    Time::timeScale = 2;  // the day runs on game time
    Seconds(6);  // 12 s of game time: 0.75 + 0.3 is past midnight
    EXPECT_NEAR(sky->timeOfDay, 0.05f, kSlack * 10);
    EXPECT_NEAR(sky->skyTime(), 1.2f, 1e-2f);

    Time::timeScale = 1;
    // A disabled controller holds its time; 4 s would otherwise add another 0.1.
    sky->SetEnabled(false);
    Seconds(4);
    EXPECT_NEAR(sky->timeOfDay, 0.05f, kSlack * 10);
}

TEST_F(SkyTest, ASceneSetsTheClockAndItsSkyTimeFollows) {
    std::string error;
    ASSERT_TRUE(testsupport::AttachScene(R"({ "objects": [ { "name": "DayNight", "components": [
        { "type": "SkyController", "timeOfDay": 0.8, "dayLength": 120 } ] } ] })",
                                         error))
        << error;
    // Looked up by name because the fixture's own controller, on "Sky", is in the world too. 0.8
    // of 24 h is 19.2.
    SkyController& loadedSky = *World::Current().Find("DayNight")->GetComponent<SkyController>();
    EXPECT_NEAR(loadedSky.timeOfDay, 0.8f, kSlack);
    EXPECT_NEAR(loadedSky.skyTime(), 19.2f, 1e-3f);
    EXPECT_EQ(loadedSky.dayLength, 120);
}

}  // namespace
}  // namespace skytest
