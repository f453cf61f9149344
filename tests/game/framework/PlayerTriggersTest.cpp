#include "FrameworkTestSupport.h"

#include "game/framework/CheckpointRespawner.h"
#include "game/framework/CheckpointTrigger.h"
#include "game/framework/Player.h"

#include "platform/ads/AdsSimulator.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"
#include "platform/review/Review.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/Expect.h"
#include "tests/support/SceneSupport.h"
#include "tests/support/TempFolder.h"

namespace frameworktest {
namespace {

using Game::Scripts::Gameplay::Player;
using Game::Scripts::Gameplay::СheckpointRespawner;
using Game::Scripts::Gameplay::Other::GameplayPlayerTrigger;
using Game::Scripts::Gameplay::Other::СheckpointTrigger;
using Lines = std::vector<std::string>;

// What the checkpoints' scene events call: "Hit:<object>" per call.
Lines hits;
class HitLog : public Component {
public:
    void Hit() { hits.push_back("Hit:" + gameObject().name); }
};

// Sam (a kinematic body with the controller and Player) far from three checkpoints A, B and C along
// x and a review trigger R; the respawner counts A and B only. Each checkpoint's events call its own
// HitLog, with an empty entry between.
std::string Checkpoint(const std::string& id, float x, const std::string& type = "СheckpointTrigger",
                       const std::string& extra = "") {
    return R"({ "id": ")" + id + R"(", "name": ")" + id + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0],
      "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                      { "type": "TriggerEventsHandler3D" }, { "type": "Trigger", "_handler": "@)" + id + R"(" },
                      { "type": "HitLog" },
                      { "type": ")" + type + R"(", "triggerComponent": "@)" + id + "\"" + extra + " } ] }";
}
std::string Events(const std::string& id) {
    return R"(, "activateEvents": [["@)" + id + R"(:HitLog.Hit"], [], ["@)" + id + R"(:HitLog.Hit"]])";
}
std::string LevelScene(bool withRespawnerList = true) {
    return R"({ "objects": [
    { "id": "sam", "name": "Sam", "tag": "Animal", "position": [0, 0, -20], "components": [
        { "type": "Rigidbody", "isKinematic": true, "useGravity": false }, { "type": "BoxCollider" },
        { "type": "StateCharacterController" }, { "type": "Player", "stateController": "@sam" } ] },
    )" + Checkpoint("A", 0, "СheckpointTrigger", Events("A")) + ",\n" +
           Checkpoint("B", 10, "СheckpointTrigger", Events("B")) + ",\n" +
           Checkpoint("C", 20, "СheckpointTrigger", Events("C")) + ",\n" + Checkpoint("R", 30, "OpenRateAppByTrigger") +
           R"(,
    { "id": "death", "name": "Death Screen", "active": false, "components": [ { "type": "CanvasGroup" } ] },
    { "id": "respawner", "name": "Respawner", "components": [
        { "type": "СheckpointRespawner", "deathScreenCanvasGroup": "@death", "player": "@sam",
          "сheckpointTriggers": )" + (withRespawnerList ? R"(["@A", "@B"])" : "[]") + R"( } ] } ] })";
}

class PlayerTriggersTest : public FrameworkTest {
protected:
    PlayerTriggersTest() : FrameworkTest(/*inMemoryPrefs=*/true) {}

    void BeforeRun() override {
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::Get().RegisterComponent<HitLog>("HitLog").Operation("Hit", &HitLog::Hit);
        }
        AdsSimulator::Configure(AdsSettings{});
        AdsSimulator::ResetCounters();
        ReviewService::Reset();
        hits.clear();
        content.Write("build.json", R"({"scenes": ["Level"]})");
        content.Write("scenes/Level.json", LevelScene());
        OpenContent();
    }
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_TRUE(SceneManager::LoadNow("Level"));
        Step();
    }

    static GameObject& Sam() { return Obj("sam"); }
    static StateCharacterController& Controller() { return Get<StateCharacterController>("sam"); }
    static CanvasGroup& Screen() { return Get<CanvasGroup>("death"); }
    // Sam steps into the volume of `id`, then back out to where he started.
    static void Visit(std::string_view id) {
        Sam().transform().SetPosition(Obj(id).transform().position());
        Step();
        Sam().transform().SetPosition(Vector3(0, 0, -20));
        Step();
    }
    static std::string Current() {
        const Ref<GameplayPlayerTrigger>& current = Get<СheckpointRespawner>("respawner")._currentCheckPoint;
        return current ? current->gameObject().name : "none";
    }
};

TEST_F(PlayerTriggersTest, CheckpointsFireOnceUntilReEnabledAndTheLatestOfTheListWins) {
    // The respawner hears of A after A's events ran.
    Lines heard;
    Get<СheckpointTrigger>("A").OnPlayerEnteredTrigger.Subscribe(
        Delegate<void(GameplayPlayerTrigger&)>::FromFunction([&](GameplayPlayerTrigger& t) {
            heard.push_back(t.gameObject().name + " after " + std::to_string(hits.size()) + " hits");
        }));

    struct Case {
        const char* visit;
        Lines hits;
        const char* current;
    };
    const Case cases[] = {
        {"A", {"Hit:A", "Hit:A"}, "A"},  // the empty entry between the two calls is skipped
        {"A", {}, "A"},                  // A no longer listens
        {"B", {"Hit:B", "Hit:B"}, "B"},
        {"A", {}, "B"},                  // going back through A does not make it current again
        {"C", {"Hit:C", "Hit:C"}, "B"},  // outside the respawner's list: its events only
    };
    for (const Case& c : cases) {
        hits.clear();
        Visit(c.visit);
        EXPECT_EQ(hits, c.hits) << c.visit;
        EXPECT_EQ(Current(), c.current) << c.visit;
    }
    EXPECT_EQ(heard, Lines{"A after 2 hits"});
    EXPECT_TRUE(Get<СheckpointTrigger>("A").PlayerIsActivatePoint);

    // Disabled and enabled again, A listens anew and becomes current again.
    Get<СheckpointTrigger>("A").SetEnabled(false);
    Get<СheckpointTrigger>("A").SetEnabled(true);
    hits.clear();
    Visit("A");
    EXPECT_EQ(hits, (Lines{"Hit:A", "Hit:A"}));
    EXPECT_EQ(Current(), "A");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlayerTriggersTest, DeathShowsTheScreenOneSecondOfGameTimeLaterFadingInAndAgainOnASecondDeath) {
    Time::timeScale = 0.5f;
    Controller().SetState(StateCharacterController::kDeath);
    Seconds(1.98f);  // real time: 0.99 s of game time
    EXPECT_FALSE(Obj("death").activeSelf());
    Seconds(0.04f);
    EXPECT_TRUE(Obj("death").activeSelf());
    EXPECT_NEAR(Screen().alpha, 0, 0.02f);
    Time::timeScale = 1;
    Seconds(1);  // halfway through the 2 s fade, with the library's default ease (OutQuad)
    EXPECT_NEAR(Screen().alpha, 0.75f, 0.03f);

    Seconds(1);
    EXPECT_FLOAT_EQ(Screen().alpha, 1);

    // A second death starts the routine again: 1 s later the screen is back at 0 and fades in anew.
    Controller().SetState(StateCharacterController::kDeath);
    Seconds(0.98f);
    EXPECT_FLOAT_EQ(Screen().alpha, 1);
    Seconds(0.04f);
    EXPECT_LT(Screen().alpha, 0.05f);
    Seconds(2);
    EXPECT_FLOAT_EQ(Screen().alpha, 1);

    // Any other state is no death.
    Obj("death").SetActive(false);
    Controller().SetState(StateCharacterController::kIdle);
    Seconds(1.5f);
    EXPECT_FALSE(Obj("death").activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlayerTriggersTest, RespawnAtTheCheckpointHidesTheScreenAsksForAnAdvertAndResetsTheController) {
    Visit("B");
    Controller().SetState(StateCharacterController::kDeath);
    Seconds(1.5f);  // the fade is running
    Lines states;
    Controller().stateChanged.Subscribe(Delegate<void(int)>::FromFunction([&](int s) {
        states.push_back(std::to_string(s) + (Controller().enabled() ? " enabled" : " disabled"));
    }));
    const Vector3 before = Obj("B").transform().position();

    Get<СheckpointRespawner>("respawner").RespawnCharacter();
    EXPECT_FALSE(Obj("death").activeSelf());
    EXPECT_EQ(AdsSimulator::interstitialRequests(), 1);  // no facade in this scene: dropped, the respawn goes on
    testsupport::ExpectNear(Sam().transform().position(), before);
    EXPECT_EQ(states, Lines{"0 enabled"});
    EXPECT_EQ(Controller().state, StateCharacterController::kIdle);
    EXPECT_TRUE(Controller().enabled());
    EXPECT_EQ(Current(), "B");  // the checkpoint stays current

    // Every respawn asks again.
    Get<СheckpointRespawner>("respawner").RespawnCharacter();
    EXPECT_EQ(AdsSimulator::interstitialRequests(), 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlayerTriggersTest, RespawnBeforeAnyCheckpointOfTheListReloadsTheSceneEvenWithoutAFacade) {
    Visit("C");  // not in the list
    Sam().transform().SetPosition(Vector3(5, 0, -20));
    GameObject* oldSam = &Sam();
    Get<СheckpointRespawner>("respawner").RespawnCharacter();
    EXPECT_EQ(AdsSimulator::interstitialRequests(), 1);
    EXPECT_TRUE(Controller().isMainPlayer);
    Frames(1);  // the load takes effect at the end of the frame
    EXPECT_NE(&Sam(), oldSam);
    testsupport::ExpectNear(Sam().transform().position(), Vector3(0, 0, -20));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    EXPECT_EQ(Current(), "none");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlayerTriggersTest, TheReviewTriggerAsksOnEveryEntryAndTheServiceOnlyTheFirstTime) {
    Visit("R");
    Visit("R");
    Step(3);
    EXPECT_EQ(ReviewService::requests(), 1);
    EXPECT_EQ(Prefs::GetInt("ReviewShown"), 1);
    EXPECT_TRUE(Obj("R").activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace frameworktest
