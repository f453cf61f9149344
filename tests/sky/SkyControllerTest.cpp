#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/JsonReader.h"
#include "platform/scene/SceneReader.h"
#include "platform/sky/SkyController.h"
#include "platform/sky/SkyTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace skytest {
namespace {

using namespace engine;

constexpr float kSlack = 1e-4f;

class SkyTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterSkyTypes();
        Debug::SetEchoToStderr(false);
        World::Current().BeginRun();
        sky = GameObject::Create("Sky")->AddComponent<SkyController>();
    }
    void TearDown() override {
        Time::timeScale = 1;
        World::Current().EndRun();
    }
    static void Seconds(float s, float dt = 0.1f) {
        for (float t = 0; t + dt / 2 < s; t += dt) World::Current().Frame(dt);
    }
    // Sets a reflected field the way the runner's `set` does: through the owner's setter.
    void SetField(const char* name, float value) {
        const FieldInfo* f = TypeRegistry::Get().Of<SkyController>().FindField(name);
        ASSERT_TRUE(f && f->setter) << name;
        f->setter(static_cast<Object*>(sky.get()), &value);
    }
    Ref<SkyController> sky;
};

TEST_F(SkyTest, SkyTimeIsHoursOfTheDayOnATwentyFourHourDial) {
    struct Case {
        float hours, timeOfDay, readBack;
    };
    const Case cases[] = {
        {2.28f, 0.095f, 2.28f},  // the story's night set-up: before the day look starts at 0.17
        {18, 0.75f, 18},         {0, 0, 0},  {24, 0, 0}, {30, 0.25f, 6}, {-1, 23.f / 24, 23},
    };
    for (const Case& c : cases) {
        sky->SetSkyTime(c.hours);
        EXPECT_NEAR(sky->timeOfDay, c.timeOfDay, kSlack) << c.hours;
        EXPECT_NEAR(sky->skyTime(), c.readBack, 1e-3f) << c.hours;
    }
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
    Seconds(10);
    EXPECT_NEAR(sky->timeOfDay, 0.75f, kSlack);
    EXPECT_NEAR(sky->skyTime(), 18, 1e-2f);

    Time::timeScale = 2;  // the day runs on game time
    Seconds(6);  // 12 s of game time: 0.75 + 0.3 is past midnight
    EXPECT_NEAR(sky->timeOfDay, 0.05f, kSlack * 10);
    EXPECT_NEAR(sky->skyTime(), 1.2f, 1e-2f);

    Time::timeScale = 1;
    sky->SetEnabled(false);
    Seconds(4);
    EXPECT_NEAR(sky->timeOfDay, 0.05f, kSlack * 10);
}

TEST_F(SkyTest, ASceneSetsTheClockAndItsSkyTimeFollows) {
    std::string error;
    auto root = JsonReader::Parse(R"({ "objects": [ { "name": "DayNight", "components": [
        { "type": "SkyController", "timeOfDay": 0.8, "dayLength": 120 } ] } ] })",
                                  "sky.json", error);
    ASSERT_TRUE(root) << error;
    SceneReader reader("sky.json");
    auto loaded = reader.ReadScene(*root, error);
    ASSERT_TRUE(loaded) << error;
    World::Current().Attach(std::move(loaded->objects), World::Current().activeScene());
    SkyController& loadedSky = *World::Current().Find("DayNight")->GetComponent<SkyController>();
    EXPECT_NEAR(loadedSky.timeOfDay, 0.8f, kSlack);
    EXPECT_NEAR(loadedSky.skyTime(), 19.2f, 1e-3f);
    EXPECT_EQ(loadedSky.dayLength, 120);
}

}  // namespace
}  // namespace skytest
