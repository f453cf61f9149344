// Application runs: BeginRun resets class-wide state and clocks; EndRun destroys everything.
#include "CoreTestSupport.h"

#include "platform/core/ClassState.h"

namespace coretest {
namespace {

using V = std::vector<std::string>;
using RunTest = CoreTest;

// Checks that nothing crosses the border between two application runs: class-wide values, clocks,
// objects, scenes, timed calls and coroutines. The object tests build recorders, empty the log
// with TakeLog, then end the run or unload a scene and look at the callbacks logged since. The
// logs of ended runs are sorted first, so they settle which callbacks happened, not in which
// order.
struct Counters {
    static inline ClassState<int> kills{3};
    static inline ClassState<std::string> mission{"intro"};
};

TEST_F(RunTest, BeginRunResetsClassStateAndClocks) {
    // The values set here differ from those BeginRun must bring back, and the frames move the
    // clocks off 0, so the expectations cannot hold without a reset.
    Counters::kills = 10;
    Counters::mission = "escape";
    Time::timeScale = 0.5f;
    Frames(5);
    World::Current().BeginRun();
    EXPECT_EQ(Counters::kills, 3);
    EXPECT_EQ(Counters::mission.get(), "intro");
    EXPECT_EQ(Time::time, 0);
    EXPECT_EQ(Time::unscaledTime, 0);
    EXPECT_EQ(Time::realtimeSinceStartup, 0);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(Time::timeScale, 1);
}

// Never returns, so the ticks stop only when something outside drops the coroutine. It holds a
// reference, not a copy, so the Recorder has to be alive at each resumption.
Routine Forever(Recorder& r) {
    for (;;) {
        co_await NextFrame();
        r.Note("r.tick");
    }
}

TEST_F(RunTest, EndRunDestroysEveryObjectOfEveryScene) {
    SceneBuild s;
    GameObject& root = s.Add("Root");
    s.Rec(root);
    s.Rec(s.Add("Child", &root));
    GameObject& sleeping = s.Add("Sleeping");
    // Switched off before Attach, so it never awakes. Awoken is switched off after Attach, so its
    // Awake and OnDisable are already past and TakeLog below discards them.
    sleeping.SetActive(false);
    s.Rec(sleeping);
    GameObject& awoken = s.Add("Awoken");
    Recorder& kept = s.Rec(s.Add("Kept"));
    s.Rec(awoken);
    s.Attach();
    awoken.SetActive(false);
    DontDestroyOnLoad(kept.gameObject());

    World& world = World::Current();
    Scene& other = world.CreateScene("Other", 1);
    Detached d;
    d.Add("Elsewhere").AddComponent<Recorder>();
    world.Attach(std::move(d), other);

    // Both are still pending when the run ends; the empty log after 40 frames of the next run
    // shows that neither survived.
    kept.Invoke("Op", 0.5f);
    kept.StartCoroutine(Forever(kept));
    Frames(1);
    TakeLog();
    world.EndRun();
    V log = TakeLog();
    std::sort(log.begin(), log.end());
    // The never-awoken object gets no OnDestroy; the deactivated one no second OnDisable.
    EXPECT_EQ(log, (V{"Awoken:OnDestroy", "Child:OnDestroy", "Child:OnDisable", "Elsewhere:OnDestroy",
                      "Elsewhere:OnDisable", "Kept:OnDestroy", "Kept:OnDisable", "Root:OnDestroy", "Root:OnDisable"}));
    EXPECT_TRUE(world.scenes().empty());
    EXPECT_EQ(world.routines().count(), 0u);

    world.BeginRun();
    EXPECT_EQ(world.scenes().size(), 1u);
    EXPECT_EQ(world.activeScene().rootCount(), 0);
    EXPECT_TRUE(FindObjectsOfType<Recorder>().empty());
    Frames(40);
    EXPECT_EQ(TakeLog(), V{}) << "nothing scheduled in the last run reaches this one";
}

TEST_F(RunTest, ObjectsCreatedWhileARunEndsAreDestroyedToo) {
    SceneBuild s;
    Recorder& spawner = s.Rec(s.Add("Spawner"));
    // Debris is created while the world is being emptied and still goes from Awake to OnDestroy,
    // so clearing has to continue until nothing is left instead of walking a list taken at the
    // start.
    spawner.on["OnDestroy"] = [](Recorder&) { GameObject::Create("Debris")->AddComponent<Recorder>(); };
    Recorder& kept = s.Rec(s.Add("Kept"));
    kept.on["OnDestroy"] = [](Recorder&) { GameObject::Create("Smoke")->AddComponent<Recorder>(); };
    s.Attach();
    DontDestroyOnLoad(kept.gameObject());
    TakeLog();

    World::Current().BeginRun();  // ends the running one first
    V log = TakeLog();
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (V{"Debris:Awake", "Debris:OnDestroy", "Debris:OnDisable", "Debris:OnEnable", "Kept:OnDestroy",
                      "Kept:OnDisable", "Smoke:Awake", "Smoke:OnDestroy", "Smoke:OnDisable", "Smoke:OnEnable",
                      "Spawner:OnDestroy", "Spawner:OnDisable"}));
    EXPECT_EQ(World::Current().activeScene().rootCount(), 0);
}

TEST_F(RunTest, UnloadingASceneDestroysWhatItsObjectsCreateMeanwhile) {
    World& world = World::Current();
    Scene& level = world.CreateScene("Level", 1);
    // Level is made active before Attach so that Spawner lands in it and UnloadScene destroys it.
    world.SetActiveScene(level);
    SceneBuild s;
    Recorder& spawner = s.Rec(s.Add("Spawner"));
    spawner.on["OnDisable"] = [](Recorder&) { GameObject::Create("Debris")->AddComponent<Recorder>(); };
    s.Attach();
    TakeLog();
    world.UnloadScene(level);
    EXPECT_EQ(CountOf(TakeLog(), "Debris:OnDestroy"), 1u);
    EXPECT_EQ(world.scenes().size(), 1u);
    Frames(2);
    EXPECT_EQ(TakeLog(), V{});
}

}  // namespace
}  // namespace coretest
