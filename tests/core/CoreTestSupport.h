#pragma once
// Shared fixture of the engine core tests: a recorder component that logs every callback, and a
// world that starts a fresh application run for each test.
#include "tests/support/EngineTest.h"
#include "tests/support/Expect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace coretest {

using namespace engine;
using testsupport::CountOf;

// Every callback of every Recorder, as "name:Callback", in call order.
std::vector<std::string>& Log();
// The log so far, and an empty log from here on.
std::vector<std::string> TakeLog();

class Recorder : public Component {
public:
    std::string label;  // the name written in the log; the object's name when empty
    Ref<GameObject> Target;
    std::vector<Ref<Recorder>> Targets;
    Ref<Recorder> Other;
    int count = 0;
    float speed = 1;
    SceneEvent onFire;

    // Behaviour a test gives a callback or operation, run right after it is logged.
    std::map<std::string, std::function<void(Recorder&)>> on;

    std::string Name() const { return label.empty() ? gameObject().name : label; }
    void Note(const std::string& what);

    // Operations, for Invoke and scene-bound calls.
    void Op() { Note("Op"); }
    void Tick() {
        ++count;
        Note("Tick");
    }
    void Fail();

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Objects built outside the world, as a scene file being read would build them; Attach moves them
// into the active scene at once, which then runs Awake/OnEnable.
struct SceneBuild {
    Detached detached;
    GameObject& Add(std::string name, GameObject* parent = nullptr);
    Recorder& Rec(GameObject& go, std::string label = "");
    void Attach();
};

class CoreTest : public testsupport::EngineTest {
protected:
    CoreTest();
    void SetUp() override;
    void TearDown() override;
    // The first frame (1-based, counted from now) whose callbacks log `entry`, or 0 within maxFrames.
    static int FrameOf(const std::string& entry, int maxFrames, float dt = 1.f / 60);
};

}  // namespace coretest
