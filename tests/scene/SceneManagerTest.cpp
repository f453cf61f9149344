// Scene management: single, additive and async loads at the end of the frame, the active scene,
// events, DontDestroyOnLoad, and bad requests that change nothing.
#include "tests/scene/SceneTestUtil.h"

namespace scene_test {
namespace {

constexpr float kFrame = 1.f / 60;

// Gives each test the scenes A, B and C at build indexes 0, 1 and 2, plus a file that cannot be
// loaded, and notes scene events as text so that their order can be compared.
class SceneManagerTest : public SceneTest {
protected:
    void SetUp() override {
        // The base must run first: it starts the run, and a new run drops the listeners added
        // below.
        SceneTest::SetUp();
        // Keeper and A1 are separate roots, so one can outlive the scene while the other is
        // destroyed. A2 is a child, there to show that a whole tree goes.
        content.Scene("A", R"({"objects": [
            {"id": "keeper", "name": "Keeper", "components": [{"type": "Probe"}]},
            {"id": "a", "name": "A1", "components": [{"type": "Probe"}], "children": [{"id": "a2", "name": "A2"}]}]})");
        content.Scene("B", R"({"objects": [{"id": "b", "name": "B1", "components": [{"type": "Probe"}]}]})");
        content.Scene("C", R"({"objects": [{"id": "c", "name": "C1", "components": [{"type": "Probe"}]}]})");
        // Broken is left out of the order passed to Open, so it can be asked for by name but has
        // no build index.
        content.Scene("Broken", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
        Open({"A", "B", "C"});
        // The listeners write into this fixture through the captured pointer, so they must not be
        // called after the test object is gone.
        SceneManager::activeSceneChanged += Delegate<void(Scene&, Scene&)>::FromFunction([this](Scene& from, Scene& to) {
            events.push_back("active " + from.name() + " -> " + to.name());
        });
        SceneManager::sceneLoaded += Delegate<void(Scene&, LoadSceneMode)>::FromFunction([this](Scene& s, LoadSceneMode mode) {
            events.push_back("loaded " + s.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
    }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }

    std::vector<std::string> events;
};

TEST_F(SceneManagerTest, SingleLoadReplacesEverythingButDontDestroyOnLoadAtTheEndOfTheFrame) {
    ASSERT_TRUE(SceneManager::LoadNow("A"));
    DontDestroyOnLoad(*SceneManager::FindById("keeper"));
    Calls().clear();
    events.clear();
    TraceCapture trace;

    SceneManager::LoadScene("B");
    EXPECT_EQ(Active(), "A");  // nothing happens before the end of the frame
    EXPECT_TRUE(Calls().empty());
    World::Current().Frame(kFrame);

    // The old scene is torn down before the new one wakes. Keeper has a Probe too, but has no line
    // here: being carried over neither disables nor wakes it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnDisable A1", "OnDestroy A1", "Awake B1", "OnEnable B1"}));
    EXPECT_EQ(Active(), "B");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("A"), nullptr);
    EXPECT_EQ(SceneManager::FindById("a"), nullptr);
    EXPECT_EQ(SceneManager::FindById("a2"), nullptr);
    GameObject* keeper = SceneManager::FindById("keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::Find("Keeper").get(), keeper);
    EXPECT_EQ(trace.Of(TraceKind::Scene),
              (std::vector<std::string>{"load \"B\" (single)", "unload \"A\"", "active scene \"B\""}));
    // The active scene has already changed when sceneLoaded is raised, so a listener to it sees B
    // as active.
    EXPECT_EQ(events, (std::vector<std::string>{"active A -> B", "loaded B single"}));

    SceneManager::LoadScene(0);  // by build index
    World::Current().Frame(kFrame);
    EXPECT_EQ(Active(), "A");
    // A's file brings a second Keeper with the same id. The id lookup prefers the new one, while
    // the lookup by name still gives the one that was carried over.
    EXPECT_NE(SceneManager::FindById("keeper"), keeper);  // the newest scene's object comes first
    EXPECT_EQ(GameObject::Find("Keeper").get(), keeper);
}

TEST_F(SceneManagerTest, AdditiveLoadsKeepTheActiveSceneUntilChangedOrUnloaded) {
    ASSERT_TRUE(SceneManager::LoadNow("A"));
    events.clear();
    TraceCapture trace;
    SceneManager::LoadScene("C", LoadSceneMode::Additive);
    World::Current().Frame(kFrame);
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    ASSERT_NE(SceneManager::FindById("a"), nullptr);
    ASSERT_NE(SceneManager::FindById("c"), nullptr);
    EXPECT_EQ(SceneManager::FindById("c")->scene().name(), "C");

    Scene* c = SceneManager::GetSceneByName("C");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(SceneManager::SetActiveScene(*c));
    EXPECT_TRUE(SceneManager::SetActiveScene(*c));  // already active: no second event
    // The scene that holds the carried-over objects cannot be made active; the call returns false
    // and C stays active.
    EXPECT_FALSE(SceneManager::SetActiveScene(World::Current().dontDestroyOnLoadScene()));
    EXPECT_EQ(Active(), "C");

    Calls().clear();
    // C is active when it is unloaded. Like a load, this waits for the end of the frame, and then
    // A takes over as the active scene.
    SceneManager::UnloadScene("C");
    EXPECT_EQ(Active(), "C");
    World::Current().Frame(kFrame);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnDisable C1", "OnDestroy C1"}));
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(SceneManager::FindById("c"), nullptr);

    // Both requests are refused with one error each, so at least one scene stays loaded.
    SceneManager::UnloadScene("A");  // the only one left
    SceneManager::UnloadScene("C");  // no longer loaded
    World::Current().Frame(kFrame);
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(trace.Of(TraceKind::Scene), (std::vector<std::string>{"load \"C\" (additive)", "active scene \"C\"",
                                                                     "unload \"C\"", "active scene \"A\""}));
    EXPECT_EQ(trace.Of(TraceKind::Error), (std::vector<std::string>{"UnloadScene: \"A\" is the only loaded scene",
                                                                     "UnloadScene: the scene \"C\" is not loaded"}));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded C additive", "active A -> C", "active C -> A"}));
}

TEST_F(SceneManagerTest, AsyncLoadHeldAtPointNineActivatesOnceAllowed) {
    ASSERT_TRUE(SceneManager::LoadNow("A"));
    events.clear();
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("B");
    // This has to be set before the next Frame, or the load would finish at the end of it.
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress, 0);
    // Loads finish in the order they were asked for. C is additive but must not overtake B: if it
    // went first, B's single load would remove it again.
    SceneManager::LoadScene("C", LoadSceneMode::Additive);  // waits behind the held load
    for (int i = 0; i < 3; ++i) {
        World::Current().Frame(kFrame);
        EXPECT_FLOAT_EQ(op->progress, 0.9f);
        EXPECT_FALSE(op->isDone);
        EXPECT_EQ(Active(), "A");
        EXPECT_EQ(SceneManager::FindById("b"), nullptr);
        EXPECT_EQ(SceneManager::FindById("c"), nullptr);
    }
    op->allowSceneActivation = true;
    // One frame is enough for both: B replaces A, then C is added to B.
    World::Current().Frame(kFrame);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1);
    EXPECT_EQ(Active(), "B");
    EXPECT_NE(SceneManager::FindById("b"), nullptr);
    EXPECT_NE(SceneManager::FindById("c"), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"active A -> B", "loaded B single", "loaded C additive"}));

    // Not held: done at the end of the frame it was asked in.
    std::shared_ptr<AsyncOperation> next = SceneManager::LoadSceneAsync(0, LoadSceneMode::Additive);
    World::Current().Frame(kFrame);
    EXPECT_TRUE(next->isDone);
    EXPECT_NE(SceneManager::GetSceneByName("A"), nullptr);
}

TEST_F(SceneManagerTest, BadRequestsAreOneErrorLineAndChangeNothing) {
    ASSERT_TRUE(SceneManager::LoadNow("A"));
    Calls().clear();
    events.clear();
    const int objects = ObjectCount();
    TraceCapture trace;
    SceneManager::LoadScene("Nope");
    SceneManager::LoadScene(7);
    SceneManager::LoadScene("Broken");  // not in the build order, but in the folder: read, and refused
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("Broken");
    std::shared_ptr<AsyncOperation> missing = SceneManager::LoadSceneAsync("Nope");
    EXPECT_FALSE(SceneManager::LoadNow(-1));
    // Several frames run to show that a refused load is dropped and not tried again, as Broken's
    // error appears just twice, once per request.
    for (int i = 0; i < 3; ++i) World::Current().Frame(kFrame);

    const std::string broken = "scenes/Broken.json: X: components[0]: unknown component type \"Nope\"";
    // The order is not the order of the requests. Unknown names and indexes are reported during
    // the call, but Broken's contents are read later, in a frame, so its two errors come last.
    EXPECT_EQ(trace.Of(TraceKind::Error),
              (std::vector<std::string>{
                  "LoadScene: no scene named \"Nope\" in the build order or the scenes folder",
                  "LoadScene: no scene at build index 7 (the build order has 3)",
                  "LoadSceneAsync: no scene named \"Nope\" in the build order or the scenes folder",
                  "LoadScene: no scene at build index -1 (the build order has 3)",
                  broken,
                  broken,
              }));
    EXPECT_TRUE(trace.Of(TraceKind::Scene).empty());
    EXPECT_EQ(op->progress, 0);
    // A failed operation does not become done, so code that waits for isDone alone would wait
    // without end.
    EXPECT_FALSE(op->isDone);
    // An unknown name still yields an operation object, not a null pointer, so reading isDone from
    // it is valid.
    EXPECT_FALSE(missing->isDone);
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(SceneManagerTest, ANewRunForgetsPendingLoadsIdsAndListeners) {
    ASSERT_TRUE(SceneManager::LoadNow("A"));
    // This load is still pending when the run ends, and the next run's first frame must not carry
    // it out.
    SceneManager::LoadScene("B");
    events.clear();
    World::Current().BeginRun();  // ends this run first
    World::Current().Frame(kFrame);
    EXPECT_EQ(Active(), "");
    EXPECT_EQ(SceneManager::FindById("a"), nullptr);
    EXPECT_EQ(SceneManager::FindById("b"), nullptr);
    ASSERT_TRUE(SceneManager::LoadNow("B"));
    // Loading B would have added an active and a loaded line if the listeners had survived the new
    // run.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(SceneManager::sceneCount(), 1);  // the untitled scene of the run's start is gone
}

}  // namespace
}  // namespace scene_test
