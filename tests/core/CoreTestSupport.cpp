/*
 * Keeps one process-wide log that each Recorder callback and operation writes to, and gives the
 * tests the means to build objects, attach them and step the world until an entry shows up. Note
 * appends the line first and then runs the hook a test has stored under that callback name, so a
 * throwing hook still leaves its line in the log. Objects are built in a SceneBuild and start
 * logging once Attach moves them into the active scene. CoreTest empties the log on both sides of
 * a test, so entries do not leak from one to the next.
 */
#include "CoreTestSupport.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace coretest {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> TakeLog() { return std::exchange(Log(), {}); }

void Recorder::Note(const std::string& what) {
    Log().push_back(Name() + ":" + what);
    if (auto it = on.find(what); it != on.end()) {
        auto hook = it->second;  // the hook may replace itself
        hook(*this);
    }
}

void Recorder::Fail() {
    Note("Fail");
    throw std::runtime_error("broken on purpose");
}

namespace {
void RegisterTestTypes() {
    // The fixture hands this function over for each test, while the flag lives as long as the
    // process, so the types are registered once.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry::Get()
        .RegisterComponent<Recorder>("Recorder")
        .Field("label", &Recorder::label)
        .Field("Target", &Recorder::Target)
        .Field("Targets", &Recorder::Targets)
        .Field("Other", &Recorder::Other)
        .Field("count", &Recorder::count)
        .Field("speed", &Recorder::speed)
        .Field("onFire", &Recorder::onFire)
        .Operation("Op", &Recorder::Op)
        .Operation("Tick", &Recorder::Tick)
        .Operation("Fail", &Recorder::Fail);
}
}  // namespace

GameObject& SceneBuild::Add(std::string name, GameObject* parent) {
    GameObject& go = detached.Add(std::move(name));
    if (parent) go.transform().SetParent(&parent->transform(), false);
    return go;
}

Recorder& SceneBuild::Rec(GameObject& go, std::string label) {
    Ref<Recorder> r = go.AddComponent<Recorder>();
    r->label = std::move(label);
    return *r;
}

// Tests go on using the references from Add and Rec after this, so the move must leave the objects
// where they are.
void SceneBuild::Attach() { World::Current().Attach(std::move(detached), World::Current().activeScene()); }

CoreTest::CoreTest() : EngineTest({.registrations = {RegisterTestTypes}}) {}

void CoreTest::SetUp() {
    Log().clear();
    EngineTest::SetUp();
}

void CoreTest::TearDown() {
    // The base goes first, so that anything the closing world logs is wiped by the clear after it.
    EngineTest::TearDown();
    Log().clear();
}

int CoreTest::FrameOf(const std::string& entry, int maxFrames, float dt) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        // Only entries added by this frame count. With five lines already in the log the search
        // starts at index 5, so an equal older line is not taken for a hit.
        const size_t before = Log().size();
        World::Current().Frame(dt);
        if (std::find(Log().begin() + static_cast<std::ptrdiff_t>(before), Log().end(), entry) != Log().end())
            return frame;
    }
    return 0;
}

}  // namespace coretest
