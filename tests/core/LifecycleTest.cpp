// The lifecycle and frame order of components (Component.h, World.h), watched through a recorder.
#include "CoreTestSupport.h"

#include <thread>

namespace coretest {
namespace {

using V = std::vector<std::string>;
using LifecycleTest = CoreTest;

// Builds small object trees with SceneBuild, runs them for a few frames, and compares what their
// Recorder components log with an exact expected sequence. The trees stay silent until Attach;
// from then on Frames(count, seconds) moves the clock, and the time gathered so far decides how
// many physics steps a frame takes. TakeLog hands over the log and empties it, so an assertion
// sees just the lines since the last call, and many tests drop the awakening lines right after
// Attach. TestSystem writes to the same log, which places the platform's own frame steps among the
// callbacks.
TEST_F(LifecycleTest, AttachAwakensActiveObjectsParentFirstAndLeavesInactiveOnesAlone) {
    SceneBuild s;
    GameObject& a = s.Add("A");
    s.Rec(a, "A1");
    s.Rec(a, "A2").SetEnabled(false);
    GameObject& b = s.Add("B", &a);
    s.Rec(b);
    GameObject& c = s.Add("C", &a);
    c.SetActive(false);
    s.Rec(c);
    GameObject& d = s.Add("D", &c);
    s.Rec(d);
    GameObject& e = s.Add("E");
    s.Rec(e);
    // Components come back in the order they were added, so index 1 is the disabled A2.
    Ref<Recorder> a2 = a.GetComponents<Recorder>()[1];
    s.Attach();

    // A disabled component is awoken but not enabled; the inactive C and its child get nothing.
    EXPECT_EQ(TakeLog(), (V{"A1:Awake", "A1:OnEnable", "A2:Awake", "B:Awake", "B:OnEnable", "E:Awake", "E:OnEnable"}));

    // C was inactive at Attach, so its Awake is still owed. D is active itself but sits under C,
    // and gets its own now too.
    c.SetActive(true);
    EXPECT_EQ(TakeLog(), (V{"C:Awake", "C:OnEnable", "D:Awake", "D:OnEnable"}));
    // A2 had its Awake at Attach; enabling it must not repeat that.
    a2->SetEnabled(true);
    EXPECT_EQ(TakeLog(), (V{"A2:OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstFixedUpdateAndUpdate) {
    SceneBuild s;
    GameObject& a = s.Add("A");
    s.Rec(a);
    Recorder& late = s.Rec(s.Add("L"));
    late.SetEnabled(false);
    s.Attach();
    TakeLog();

    // A step is 0.02 s, so 0.05 s gives two and leaves 0.01 s. The two short frames below bring
    // the remainder to 0.015 s and then 0.019 s, and neither reaches another step.
    Frames(1, 0.05f);  // two physics steps
    EXPECT_EQ(TakeLog(), (V{"A:Start", "A:FixedUpdate", "A:FixedUpdate", "A:Update", "A:LateUpdate", "A:OnGUI"}));
    Frames(1, 0.005f);  // no physics step
    EXPECT_EQ(TakeLog(), (V{"A:Update", "A:LateUpdate", "A:OnGUI"}));

    // A component disabled at first starts when it is next enabled, before its first Update.
    late.SetEnabled(true);
    Frames(1, 0.004f);
    EXPECT_EQ(TakeLog(), (V{"L:OnEnable", "L:Start", "A:Update", "L:Update", "A:LateUpdate", "L:LateUpdate",
                            "A:OnGUI", "L:OnGUI"}));
}

// Once started, a component that is disabled, or whose object is deactivated, gets none of the
// frame callbacks, in a frame with physics steps or without; its neighbour goes on.
TEST_F(LifecycleTest, AStartedThenDisabledComponentGetsNoFrameCallbacks) {
    for (const bool deactivateObject : {false, true}) {
        SCOPED_TRACE(deactivateObject ? "object deactivated" : "component disabled");
        SceneBuild s;
        Recorder& off = s.Rec(s.Add("Off"));
        Recorder& on = s.Rec(s.Add("On"));
        s.Attach();
        Frames(1, 0.02f);
        // Off must really have started, or its silence below would prove nothing. This TakeLog
        // also clears the callbacks of its first frame.
        ASSERT_EQ(CountOf(TakeLog(), "Off:Start"), 1u);

        if (deactivateObject)
            off.gameObject().SetActive(false);
        else
            off.SetEnabled(false);
        Frames(1, 0.05f);   // physics steps
        Frames(1, 0.005f);  // none
        const V log = TakeLog();
        V offLines;
        for (const std::string& line : log)
            if (line.starts_with("Off:")) offLines.push_back(line);
        EXPECT_EQ(offLines, V{"Off:OnDisable"});
        // Time left over from earlier frames can add a step, hence at least two. The other
        // callbacks come once a frame, so two frames give exactly two.
        EXPECT_GE(CountOf(log, "On:FixedUpdate"), 2u);
        for (const char* callback : {"On:Update", "On:LateUpdate", "On:OnGUI"}) EXPECT_EQ(CountOf(log, callback), 2u);
        Destroy(off.gameObject());
        Destroy(on.gameObject());
        // The destroys wait for the end of a frame, so one has to run before the next pass adds
        // objects of the same names.
        Frames(1);
        TakeLog();
    }
}

// The text is taken by value because the routine's frame must own it: a reference to the caller's
// temporary string would dangle once the first wait suspends.
Routine NoteAfter(Recorder& r, float seconds, std::string what) {
    co_await WaitForSeconds(seconds);
    r.Note(what);
}

// A platform part taking part in the frame, logging only while a test arms it (systems stay added
// for the rest of the process).
struct TestSystem : EngineSystem {
    bool armed = false;
    void Note(const char* what) {
        if (armed) Log().push_back(std::string("sys:") + what);
    }
    void RunStarted() override { Note("RunStarted"); }
    void BeginFrame() override { Note("BeginFrame"); }
    void FixedStep() override { Note("FixedStep"); }
    void AfterRoutines() override { Note("AfterRoutines"); }
    void EndOfFrame() override { Note("EndOfFrame"); }
    void RunEnded() override { Note("RunEnded"); }
};

TestSystem& System() {
    // Static, because the world keeps hold of the system after the test that added it has ended.
    static TestSystem system;
    World::Current().AddSystem(system);
    return system;
}

TEST_F(LifecycleTest, FrameRunsItsStepsInOrder) {
    System().armed = true;
    SceneBuild s;
    Recorder& r = s.Rec(s.Add("O"));
    r.on["Start"] = [](Recorder& self) {
        // All three are asked for in Start and fall due 0.01 s later: not in this frame, but in
        // the 0.03 s frame after it. That brings an operation, a routine and a destroy into one
        // frame, where their order shows.
        self.Invoke("Op", 0.01f);
        self.StartCoroutine(NoteAfter(self, 0.01f, "Routine"));
        Destroy(self.gameObject(), 0.01f);
    };
    s.Attach();
    TakeLog();

    Frames(1, 0.05f);
    EXPECT_EQ(TakeLog(), (V{"sys:BeginFrame", "O:Start", "O:FixedUpdate", "sys:FixedStep", "O:FixedUpdate",
                            "sys:FixedStep", "O:Update", "sys:AfterRoutines", "O:LateUpdate", "O:OnGUI",
                            "sys:EndOfFrame"}));
    // The join makes sure the work is queued before the frame begins. The posting thread leaves
    // the log alone; the posted function itself runs inside the frame, after OnGUI and before the
    // destroys.
    std::thread([] { World::Current().Post([] { Log().push_back("posted"); }); }).join();
    Frames(1, 0.03f);
    EXPECT_EQ(TakeLog(), (V{"sys:BeginFrame", "O:FixedUpdate", "sys:FixedStep", "O:FixedUpdate", "sys:FixedStep",
                            "O:Update", "O:Op", "O:Routine", "sys:AfterRoutines", "O:LateUpdate", "O:OnGUI",
                            "posted", "O:OnDisable", "O:OnDestroy", "sys:EndOfFrame"}));
    // O went in the last frame, so the change of run logs just the system's two lines.
    World::Current().BeginRun();
    EXPECT_EQ(TakeLog(), (V{"sys:RunEnded", "sys:RunStarted"}));
    // The system stays added, so if left armed it would write into the logs of later tests.
    System().armed = false;
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateThatFrame) {
    SceneBuild s;
    Recorder& r = s.Rec(s.Add("O"));
    r.on["Update"] = [](Recorder& self) {
        // The counter lets just the first Update create N. N is awoken and enabled inside
        // AddComponent, then catches up with Start and Update before the frame moves on to
        // LateUpdate.
        if (self.count++ == 0) GameObject::Create("N")->AddComponent<Recorder>();
    };
    s.Attach();
    TakeLog();
    Frames(1);
    EXPECT_EQ(TakeLog(), (V{"O:Start", "O:Update", "N:Awake", "N:OnEnable", "N:Start", "N:Update", "O:LateUpdate",
                            "N:LateUpdate", "O:OnGUI", "N:OnGUI"}));
}

TEST_F(LifecycleTest, OnDisableAndOnEnableAlternate) {
    SceneBuild s;
    GameObject& parent = s.Add("P");
    Recorder& p = s.Rec(parent);
    GameObject& child = s.Add("C", &parent);
    Recorder& c = s.Rec(child);
    s.Attach();
    TakeLog();

    p.SetEnabled(false);
    // It is already disabled, so the repeated call logs nothing.
    p.SetEnabled(false);
    p.SetEnabled(true);
    EXPECT_EQ(TakeLog(), (V{"P:OnDisable", "P:OnEnable"}));

    // Deactivating the parent disables the child too; changes under an inactive parent wait.
    parent.SetActive(false);
    EXPECT_EQ(TakeLog(), (V{"P:OnDisable", "C:OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // These settings are stored without a callback: the child ends inactive, its component
    // enabled. The parent's return therefore reaches P alone, and the child's own SetActive later
    // brings C:OnEnable.
    child.SetActive(false);
    c.SetEnabled(false);
    c.SetEnabled(true);
    parent.SetActive(false);
    EXPECT_EQ(TakeLog(), V{});
    Frames(1);
    EXPECT_EQ(TakeLog(), V{}) << "no callbacks reach inactive objects";

    parent.SetActive(true);
    EXPECT_EQ(TakeLog(), (V{"P:OnEnable"}));
    child.SetActive(true);
    EXPECT_EQ(TakeLog(), (V{"C:OnEnable"}));
    // With the component itself disabled, switching the parent off and on passes it by.
    c.SetEnabled(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(TakeLog(), (V{"C:OnDisable", "P:OnDisable", "P:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyWithDelayTakesEffectAtTheEndOfTheFrameAfterTheDelay) {
    SceneBuild s;
    GameObject& parent = s.Add("P");
    s.Rec(parent);
    GameObject& child = s.Add("C", &parent);
    s.Rec(child);
    s.Rec(s.Add("Other"));
    s.Attach();
    Ref<GameObject> p(parent), c(child);
    Ref<Recorder> pr = parent.GetComponent<Recorder>();
    Frames(1, 0.05f);  // starts everything
    TakeLog();

    // Asked for at 0.05 s, so due at 0.15 s: the frame that reaches 0.10 s leaves P alone, the one
    // that reaches 0.15 s takes it.
    Destroy(p, 0.1f);
    bool aliveInOnGUI = false;
    // Runs in both frames and overwrites the flag, so the value checked later comes from the frame
    // of the destroy. The locals are captured by reference and must outlast the hook's last call.
    pr->on["OnGUI"] = [&](Recorder&) { aliveInOnGUI = p && c; };
    Frames(1, 0.05f);
    EXPECT_TRUE(p && c);
    EXPECT_EQ(CountOf(TakeLog(), "P:OnDestroy"), 0u);

    Frames(1, 0.05f);
    EXPECT_TRUE(aliveInOnGUI) << "Refs read empty only once the destroy happened";
    const V log = TakeLog();
    // The last five lines show the destroy coming after OnGUI, and the whole tree being disabled,
    // parent first, before OnDestroy reaches any of it.
    const V tail(log.end() - 5, log.end());
    EXPECT_EQ(tail, (V{"Other:OnGUI", "P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
    EXPECT_FALSE(pr);
    EXPECT_FALSE(GameObject::Find("P"));
    EXPECT_EQ(World::Current().activeScene().rootCount(), 1);

    Frames(1, 0.02f);
    EXPECT_EQ(TakeLog(), (V{"Other:FixedUpdate", "Other:Update", "Other:LateUpdate", "Other:OnGUI"}));
}

TEST_F(LifecycleTest, ComponentDestroyingItsOwnObjectInUpdate) {
    SceneBuild s;
    GameObject& go = s.Add("O");
    Recorder& first = s.Rec(go, "O1");
    s.Rec(go, "O2");
    s.Rec(s.Add("Z"));
    first.on["Update"] = [](Recorder& self) { Destroy(self.gameObject()); };
    s.Attach();
    Ref<GameObject> ref(go);
    // The log was not emptied after Attach, so the awakening is part of it. O1 asks for the
    // destroy in Update, yet both components of O still finish the frame.
    Frames(1);
    EXPECT_EQ(TakeLog(), (V{"O1:Awake", "O1:OnEnable", "O2:Awake", "O2:OnEnable", "Z:Awake", "Z:OnEnable", "O1:Start",
                            "O2:Start", "Z:Start", "O1:Update", "O2:Update", "Z:Update", "O1:LateUpdate",
                            "O2:LateUpdate", "Z:LateUpdate", "O1:OnGUI", "O2:OnGUI", "Z:OnGUI", "O1:OnDisable",
                            "O2:OnDisable", "O1:OnDestroy", "O2:OnDestroy"}));
    EXPECT_FALSE(ref);
    Frames(1);
    EXPECT_EQ(TakeLog(), (V{"Z:FixedUpdate", "Z:Update", "Z:LateUpdate", "Z:OnGUI"}));
}

TEST_F(LifecycleTest, ComponentDestroyingItselfLeavesTheRestOfItsObject) {
    SceneBuild s;
    GameObject& go = s.Add("O");
    Recorder& first = s.Rec(go, "O1");
    s.Rec(go, "O2");
    first.on["Update"] = [](Recorder& self) { Destroy(self); };
    s.Attach();
    Ref<Recorder> ref(first);
    Frames(1);
    TakeLog();
    EXPECT_FALSE(ref);
    // The object outlives its component, so the plain reference is still good here.
    EXPECT_EQ(go.GetComponents<Recorder>().size(), 1u);
    Frames(1);
    EXPECT_EQ(TakeLog(), (V{"O2:FixedUpdate", "O2:Update", "O2:LateUpdate", "O2:OnGUI"}));
}

}  // namespace
}  // namespace coretest
