// The escape level's controller with and without a task list, and its two class-wide flags across
// application runs. The level's full course is played by the escape_*.samcity scenarios.
#include "tests/game/GameTestSupport.h"

#include "game/ads/AdsSystem.h"
#include "game/ads/ShowAdsByTimerService.h"
#include "game/escape/Triggers.h"
#include "game/framework/GameUITask.h"

#include "platform/ads/AdsSimulator.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"

namespace escapetest {
namespace {

using namespace gametest;

using Game::Scripts::Gameplay::Other::СheckpointTrigger;
using Game::Scripts::Gameplay::UI::GameUITask;

// The advert facade, one Triggers instance holding every reference but the task list (added by
// `withTasks`), and the objects it drives.
std::string LevelScene(bool withTasks) {
    // The fragment opens with a comma because it is spliced in after the last property of the
    // Triggers component. With an empty fragment the property is left out altogether, while the
    // "tasks" object and its three rows stay in the scene, so both variants can be asked about
    // them.
    const std::string tasks = withTasks ? R"(, "gameTaskManager": "@tasks")" : "";
    // References are written "@id" and may point forward: "level" names "@openBut" and "@hud",
    // which come after it in the list. Objects whose appearance is checked, such as "hud" and
    // "tasks", start inactive, and those whose disappearance is checked, such as "key" and "wall",
    // start active, so each expectation needs a real change.
    return R"({ "objects": [
    { "id": "ads", "name": "Ads", "components": [
        { "type": "AdsSystem", "adsByTimerService": "@ads", "gadsmeAdsManager": "@ads", "gadsmeHolder": "@ads" },
        { "type": "ShowAdsByTimerService" }, { "type": "GadsmeAdsManager" }, { "type": "GadsmeHolder" } ] },
    { "id": "cam", "name": "Camera", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
    { "id": "window", "name": "Window", "components": [ { "type": "Animator" } ],
      "children": [ { "name": "A", "components": [ { "type": "BoxCollider" } ] },
                    { "name": "B", "components": [ { "type": "BoxCollider" } ] } ] },
    { "id": "window2", "name": "Window 2", "components": [ { "type": "Animator" } ],
      "children": [ { "name": "A", "components": [ { "type": "BoxCollider" } ] },
                    { "name": "B", "components": [ { "type": "BoxCollider" } ] } ] },
    { "id": "noKey", "name": "No Key", "active": false, "components": [ { "type": "Text" }, { "type": "AudioSource" } ] },
    { "id": "her", "name": "Her", "components": [ { "type": "Animator" } ] },
    { "id": "music1", "name": "Music 1", "components": [ { "type": "Animator" } ] },
    { "id": "finalCheckpoint", "name": "Final", "components": [
        { "type": "BoxCollider", "isTrigger": true }, { "type": "TriggerEventsHandler3D" },
        { "type": "Trigger", "_handler": "@finalCheckpoint" }, { "type": "СheckpointTrigger", "triggerComponent": "@finalCheckpoint" } ] },
    { "id": "tasks", "name": "Tasks", "active": false, "components": [ { "type": "GameTaskManager", "gameTasks": ["@task1", "@task2", "@task3"] } ],
      "children": [ { "id": "task1", "name": "Task 1", "components": [ { "type": "Toggle" }, { "type": "Text" },
                        { "type": "GameUITask", "toggle": "@task1", "textLabel": "@task1", "textCompleteLabel": "@task1Done" } ],
                      "children": [ { "id": "task1Done", "name": "Done", "active": false } ] },
                    { "id": "task2", "name": "Task 2", "components": [ { "type": "Toggle" }, { "type": "Text" },
                        { "type": "GameUITask", "toggle": "@task2", "textLabel": "@task2", "textCompleteLabel": "@task2Done" } ],
                      "children": [ { "id": "task2Done", "name": "Done", "active": false } ] },
                    { "id": "task3", "name": "Task 3", "components": [ { "type": "Toggle" }, { "type": "Text" },
                        { "type": "GameUITask", "toggle": "@task3", "textLabel": "@task3", "textCompleteLabel": "@task3Done" } ],
                      "children": [ { "id": "task3Done", "name": "Done", "active": false } ] } ] },
    { "id": "level", "name": "Level", "components": [
        { "type": "BoxCollider", "isTrigger": true },
        { "type": "Triggers", "window": "@window", "window2": "@window2", "open_but": "@openBut", "Key_but": "@keyBut",
          "Key_Object": "@key", "Window_Zone": "@zone", "No_Key": "@noKey", "Her": "@her", "KeyCamEffect": "@keyEffect",
          "KeyUI": "@keyUI", "Music1": "@music1", "Music2": "@music2", "finalCheckpoint": "@finalCheckpoint",
          "windowPointer": "@windowPointer", "keyPointer": "@keyPointer", "hudeSystem": "@hud", "wallWindow": "@wall")" +
           tasks + R"( } ] },
    { "id": "openBut", "name": "Open" }, { "id": "keyBut", "name": "Key Button" }, { "id": "key", "name": "Key" },
    { "id": "zone", "name": "Zone", "active": false }, { "id": "keyEffect", "name": "Key Effect", "active": false },
    { "id": "keyUI", "name": "Key UI", "active": false }, { "id": "music2", "name": "Music 2", "active": false },
    { "id": "windowPointer", "name": "Window Pointer" }, { "id": "keyPointer", "name": "Key Pointer" },
    { "id": "hud", "name": "HUD", "active": false }, { "id": "wall", "name": "Wall" } ] })";
}

// Puts both variants of the level in the content, so a test picks one by scene name and can load
// the other, or the same one again, within one run.
class TriggersTest : public GameTest {
protected:
    // Stored values live in memory only, and a frame lasts one physics step.
    TriggersTest() : GameTest({.inMemoryPrefs = true, .frameTime = kStepTime}) {}
    // The simulator's settings and counters are static, so they are set back before the run
    // begins. The scene files and the build list that names them have to be written before
    // OpenContent.
    void BeforeRun() override {
        AdsSimulator::Configure(AdsSettings{});
        AdsSimulator::ResetCounters();
        content.Write("build.json", R"({"scenes": ["Tasks", "NoTasks"]})");
        content.Write("scenes/Tasks.json", LevelScene(true));
        content.Write("scenes/NoTasks.json", LevelScene(false));
        OpenContent();
    }
    // Looks the component up on every call. A load replaces the level's objects, so a reference
    // kept from before LoadNow would belong to the previous instance.
    static Triggers& Level() { return Get<Triggers>("level"); }
    // Each IsComplete adds 0 or 1. The rows exist in both scenes, so the count can be taken
    // without a task list too, where it has to stay 0.
    static int TasksDone() {
        int done = 0;
        for (const char* id : {"task1", "task2", "task3"}) done += Get<GameUITask>(id).IsComplete;
        return done;
    }
};

// Plays the same course twice, and every step that does not depend on the list has the same
// expectation in both passes. The differences are written as comparisons with `withTasks`.
TEST_F(TriggersTest, WithoutATaskListNothingIsTickedAndNoBannerShowsTheRestHappens) {
    for (const bool withTasks : {true, false}) {
        SCOPED_TRACE(withTasks ? "with a task list" : "without one");
        ASSERT_TRUE(SceneManager::LoadNow(withTasks ? "Tasks" : "NoTasks"));
        Frames(1);

        Level().StartPlaying();
        EXPECT_TRUE(Obj("hud").activeSelf());
        // The case is itself the expected value: the banner and the task panel appear with a list
        // and stay away without one, while the HUD above appears either way.
        EXPECT_EQ(AdsSimulator::bannerShown(), withTasks);
        EXPECT_EQ(Obj("tasks").activeSelf(), withTasks);

        Level().window_open();  // no key yet
        // The flag is expected to be 1 once these 1.6 seconds of frames have passed, and before
        // Key_func is called.
        Seconds(1.6f);
        EXPECT_EQ(Triggers::Key_tiv.get(), 1);
        Level().Key_func();
        EXPECT_FALSE(Obj("key").activeSelf());
        // The same call as before, now after Key_func. The order matters: this second call is the
        // one after which the wall has to be gone.
        Level().window_open();  // with the key
        EXPECT_FALSE(Obj("wall").activeSelf());
        auto& final = Get<СheckpointTrigger>("finalCheckpoint");
        // Raises the checkpoint's own event with the checkpoint as argument, so the level reacts
        // as to a real entry although no body has moved into the collider.
        final.OnPlayerEnteredTrigger.Raise(final);
        EXPECT_FALSE(Obj("hud").activeSelf());
        // Holds in both passes: with a list the banner shown by StartPlaying has been taken down
        // again, without one it has not appeared.
        EXPECT_FALSE(AdsSimulator::bannerShown());
        EXPECT_TRUE(AdsSystem::Instance.get()->AdsByTimerService()->isPause);
        // By the end of the course all three rows are ticked when the controller has the list, and
        // none when it has not.
        EXPECT_EQ(TasksDone(), withTasks ? 3 : 0);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

// The key flag holds across reloads of the level in a run, and a new run starts without it.
TEST_F(TriggersTest, TheKeyFlagLastsForTheRunAndTheTakenFlagForTheLevel) {
    // Uses the scene without a task list, since the two flags do not depend on one.
    ASSERT_TRUE(SceneManager::LoadNow("NoTasks"));
    Frames(1);
    Level().window_open();
    Seconds(1.6f);
    Level().Key_func();
    EXPECT_EQ(Triggers::Banali_tiv.get(), 1);
    // Loading the same scene again gives a new Triggers instance. Key_tiv keeps its 1 across it,
    // while Banali_tiv, which was 1 just before, is back at 0.
    ASSERT_TRUE(SceneManager::LoadNow("NoTasks"));
    Frames(1);
    EXPECT_EQ(Triggers::Key_tiv.get(), 1);
    EXPECT_EQ(Triggers::Banali_tiv.get(), 0);
    // Ending one run and beginning another plays an application restart inside one process, where
    // an ordinary static would keep its value.
    World::Current().EndRun();
    World::Current().BeginRun();
    EXPECT_EQ(Triggers::Key_tiv.get(), 0);
}

}  // namespace
}  // namespace escapetest
