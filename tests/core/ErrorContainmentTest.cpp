// Faults inside callbacks are contained: one error line naming who, where and what, and the game
// goes on (World::Guard).
#include "CoreTestSupport.h"

#include <stdexcept>

namespace coretest {
namespace {

using V = std::vector<std::string>;

class ErrorContainmentTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneBuild s;
        GameObject& city = s.Add("City");
        // Story sits under City so that the error lines have to show a whole path, 'City/Story'.
        // Neither recorder has a label, so both log under their object names.
        story = &s.Rec(s.Add("Story", &city));
        next = &s.Rec(s.Add("Next"));
        s.Attach();
        // One frame gets Start out of the way, and emptying the log then leaves the cases with
        // per-frame callbacks only.
        Frames(1);
        TakeLog();
    }
    Recorder* story = nullptr;
    Recorder* next = nullptr;
};

TEST_F(ErrorContainmentTest, EachFaultIsOneLineAndTheNextCallbackRuns) {
    struct Case {
        const char* callback;
        std::function<void(Recorder&)> fault;
        const char* line;
    };
    const Case cases[] = {
        {"Update", [](Recorder& r) { r.Target->SetActive(false); },
         "Recorder on 'City/Story' in Update: missing reference 'Target'"},
        {"Update", [](Recorder& r) { r.Other->Tick(); },
         "Recorder on 'City/Story' in Update: missing reference 'Other'"},
        {"Update",
         [](Recorder& r) {
             // The first element is valid and the second empty, so the error line must name the
             // index that failed. Writing through the valid one sets the count of Story itself to
             // 5, which is why the check below asks for at least 1 and not exactly 1.
             r.Targets = {Ref<Recorder>(r), Ref<Recorder>()};
             r.Targets[0]->count = 5;
             r.Targets[1]->count = 6;
         },
         "Recorder on 'City/Story' in Update: missing reference 'Targets[1]'"},
        {"LateUpdate", [](Recorder&) { throw std::runtime_error("broken"); },
         "Recorder on 'City/Story' in LateUpdate: broken"},
        {"FixedUpdate", [](Recorder&) { throw 42; }, "Recorder on 'City/Story' in FixedUpdate: unknown exception"},
        {"OnGUI", [](Recorder& r) { r.gameObject().transform().GetChild(3); },
         "Recorder on 'City/Story' in OnGUI: GetChild(3) of 'City/Story' which has 0 children"},
    };
    for (const Case& c : cases) {
        errors.clear();
        story->count = 0;
        // The count marks how far the callback got: 1 before the fault, 99 only if execution went
        // on past it.
        story->on[c.callback] = [&c](Recorder& r) {
            r.count = 1;
            c.fault(r);
            r.count = 99;
        };
        // The frame is 0.02 s long because the FixedUpdate case needs exactly one fixed step in
        // it.
        Frames(1, 0.02f);
        const V log = TakeLog();
        // The hook refers to the current case and would also fault again in the next one, so it is
        // taken out before the loop moves on.
        story->on.erase(c.callback);
        EXPECT_EQ(errors, V{c.line});
        EXPECT_GE(story->count, 1) << c.line << ": effects before the fault stay";
        EXPECT_NE(story->count, 99) << c.line << ": the rest of the callback is skipped";
        // Next was added after Story, so its callback comes after the fault and shows that the
        // world went on to the other components.
        EXPECT_EQ(CountOf(log, std::string("Next:") + c.callback), 1u) << c.line;
        EXPECT_EQ(CountOf(log, "Story:OnGUI"), 1u) << "the component's other callbacks still run";
    }
    EXPECT_EQ(story->count, 1);
}

TEST_F(ErrorContainmentTest, FaultsOutsideTheFrameCallbacksAreContainedToo) {
    // Awake while a scene is attached, a scheduled operation, a scene-bound call (routines: RoutineTest).
    SceneBuild s;
    Recorder& a = s.Rec(s.Add("A"));
    // The hook must be in place before Attach, which runs Awake at once.
    a.on["Awake"] = [](Recorder& r) { r.Target->SetActive(false); };
    s.Rec(s.Add("B"));
    s.Attach();
    // A failed Awake does not stop A from being enabled, nor B from being awoken.
    EXPECT_EQ(TakeLog(), (V{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));

    story->Invoke("Fail", 0);
    Frames(1);
    // The failing call stands first, so the count of 1 on Next proves that the second call was
    // still made.
    next->onFire.calls = {{Ref<Component>(story), "Fail"}, {Ref<Component>(next), "Tick"}};
    next->onFire.Invoke();
    EXPECT_EQ(errors, (V{"Recorder on 'A' in Awake: missing reference 'Target'",
                         "Recorder on 'City/Story' in Fail: broken on purpose",
                         "Recorder on 'City/Story' in Fail: broken on purpose"}));
    EXPECT_EQ(next->count, 1);
}

}  // namespace
}  // namespace coretest
