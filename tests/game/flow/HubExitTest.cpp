// The hub's exits with no advert facade in the run (the hub scene loaded directly): the interstitial
// request is dropped and the next scene loads all the same.
#include "tests/game/GameTestSupport.h"

#include "game/flow/StartAppBackPlugin.h"
#include "platform/ads/AdsSimulator.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"

namespace flowtest {
namespace {

using namespace gametest;

// Sets up a hub holding just the exit component, and four empty scenes for it to lead to. There is
// no AdsSystem object in any of them.
class HubExitTest : public GameTest {
protected:
    HubExitTest() : GameTest({.inMemoryPrefs = true, .frameTime = kStepTime}) {}
    void BeforeRun() override {
        AdsSimulator::Configure(AdsSettings{});
        AdsSimulator::ResetCounters();
        const char* empty = R"({ "objects": [] })";
        content.Write("build.json", R"({"scenes": ["Hub", "Depi City", "SCI_Home", "Depi BarClub", "Depi Club_SCI"]})");
        content.Write("scenes/Hub.json", R"({ "objects": [
            { "id": "exit", "name": "Exit", "components": [ { "type": "StartAppBackPlugin", "tiv": 1 } ] } ] })");
        // The file names have to match the entries of build.json, spaces included, because scenes
        // are loaded by name.
        for (const char* name : {"Depi City", "SCI_Home", "Depi BarClub", "Depi Club_SCI"})
            content.Write(std::string("scenes/") + name + ".json", empty);
        OpenContent();
    }
};

TEST_F(HubExitTest, WithoutAFacadeEveryExitDropsItsRequestAndStillLoads) {
    using Op = void (StartAppBackPlugin::*)();
    struct Case {
        Op exit;
        const char* scene;
    };
    // Each exit is a member function pointer paired with the scene it has to reach, so one loop
    // covers all four.
    const Case cases[] = {{&StartAppBackPlugin::Load_City, "Depi City"},
                          {&StartAppBackPlugin::Load_Home, "SCI_Home"},
                          {&StartAppBackPlugin::Load_BarClub, "Depi BarClub"},
                          {&StartAppBackPlugin::Load_Club, "Depi Club_SCI"}};
    int requests = 0;
    for (const Case& c : cases) {
        // The previous case has left the hub, so it is loaded again and the exit component looked
        // up afresh.
        ASSERT_TRUE(SceneManager::LoadNow("Hub"));
        (Get<StartAppBackPlugin>("exit").*c.exit)();
        // The exit's load is given one frame to take effect before the active scene is read.
        Frames(1);
        // The counter is not reset between cases, so it has to read 1, 2, 3 and 4 in turn: exactly
        // one request per exit.
        EXPECT_EQ(AdsSimulator::interstitialRequests(), ++requests) << c.scene;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), c.scene);
    }
    // Four requests were counted, yet none of them led to an advert on screen.
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace flowtest
