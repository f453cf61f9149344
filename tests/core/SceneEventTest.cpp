// SceneEvent: persistent calls read from the scene, then code listeners (SceneEvent.h).
#include "CoreTestSupport.h"

namespace coretest {
namespace {

using V = std::vector<std::string>;

// Exercises SceneEvent::Invoke with a fixed mix of targets. SetUp builds three recorders, gives
// the event four persistent calls and one code listener, and empties the log last so that
// callbacks from Attach are not counted. TakeLog hands over the log and clears it, so an
// expectation covers only what ran since the previous one; messages of failed calls collect in
// errors instead.
class SceneEventTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneBuild s;
        a = &s.Rec(s.Add("A"));
        b = &s.Rec(s.Add("B"));
        c = &s.Rec(s.Add("C"));
        s.Attach();
        // The second entry has neither target nor name: Invoke passes over it without an error,
        // but GetPersistentEventCount still counts it, hence 4 in the tests below.
        event.calls = {{Ref<Component>(a), "Op"}, {}, {Ref<Component>(b), "Fail"}, {Ref<Component>(c), "Tick"}};
        event.AddListener([] { Log().push_back("code"); });
        TakeLog();
    }
    Recorder* a = nullptr;
    Recorder* b = nullptr;
    Recorder* c = nullptr;
    SceneEvent event;
};

TEST_F(SceneEventTest, PersistentCallsInOrderThenCodeListeners) {
    event.Invoke();
    EXPECT_EQ(TakeLog(), (V{"A:Op", "B:Fail", "C:Tick", "code"})) << "a failing call does not stop the next";
    EXPECT_EQ(errors, (V{"Recorder on 'B' in Fail: broken on purpose"}));

    // A destroyed target is skipped.
    Destroy(*c);
    Frames(1);
    TakeLog();
    event.Invoke();
    EXPECT_EQ(TakeLog(), (V{"A:Op", "B:Fail", "code"}));
}

TEST_F(SceneEventTest, RemoveAllListenersKeepsThePersistentCalls) {
    event.AddListener([] { Log().push_back("second"); });
    EXPECT_EQ(event.listenerCount(), 2u);
    event.RemoveAllListeners();
    EXPECT_EQ(event.GetPersistentEventCount(), 4);
    event.Invoke();
    EXPECT_EQ(TakeLog(), (V{"A:Op", "B:Fail", "C:Tick"}));

    // A code listener can be removed by the delegate AddListener answered.
    const Delegate<void()> d = event.AddListener([] { Log().push_back("d"); });
    // With d removed and the persistent calls cleared, this is the one listener left, so Invoke
    // logs C:Op alone.
    event.AddListener(Delegate<void()>(c, &Recorder::Op));
    event.RemoveListener(d);
    event.calls.clear();
    event.Invoke();
    EXPECT_EQ(TakeLog(), (V{"C:Op"}));
}

TEST_F(SceneEventTest, ListenersChangedDuringInvokeTakeEffectNextTime) {
    event.calls.clear();
    event.RemoveAllListeners();
    // Invoke runs the two listeners it started with, although the first adds eight and the second
    // removes everything. The removal also takes the eight late ones, so the next Invoke logs
    // nothing.
    event.AddListener([this] {
        Log().push_back("first");
        for (int i = 0; i < 8; ++i) event.AddListener([] { Log().push_back("late"); });
    });
    event.AddListener([this] {
        Log().push_back("second");
        event.RemoveAllListeners();
    });
    event.Invoke();
    EXPECT_EQ(TakeLog(), (V{"first", "second"}));
    event.Invoke();
    EXPECT_EQ(TakeLog(), V{});
}

TEST_F(SceneEventTest, UnknownOperationIsAnErrorLineAndTheRestRuns) {
    event.calls = {{Ref<Component>(a), "Nope"}, {Ref<Component>(c), "Tick"}};
    event.Invoke();
    EXPECT_EQ(TakeLog(), (V{"C:Tick", "code"}));
    ASSERT_EQ(errors.size(), 1u);
    // Only the quoted names are checked, which leaves the wording of the message free.
    EXPECT_NE(errors[0].find("'Nope'"), std::string::npos);
    EXPECT_NE(errors[0].find("'A'"), std::string::npos);
}

TEST_F(SceneEventTest, CopiesTakeThePersistentCallsOnly) {
    const SceneEvent copy = event;
    EXPECT_EQ(copy.GetPersistentEventCount(), 4);
    EXPECT_EQ(copy.listenerCount(), 0u);
}

}  // namespace
}  // namespace coretest
