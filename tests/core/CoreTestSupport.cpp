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

void SceneBuild::Attach() { World::Current().Attach(std::move(detached), World::Current().activeScene()); }

void CoreTest::SetUp() {
    RegisterTestTypes();
    Debug::SetEchoToStderr(false);
    Log().clear();
    Trace::SetSink([this](TraceKind kind, std::string_view text) {
        if (kind == TraceKind::Error) errors.emplace_back(text);
    });
    World::Current().BeginRun();
}

void CoreTest::TearDown() {
    World::Current().EndRun();
    Trace::SetSink(nullptr);
    Log().clear();
}

void CoreTest::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) World::Current().Frame(dt);
}

int CoreTest::FrameOf(const std::string& entry, int maxFrames, float dt) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        const size_t before = Log().size();
        World::Current().Frame(dt);
        if (std::find(Log().begin() + static_cast<std::ptrdiff_t>(before), Log().end(), entry) != Log().end())
            return frame;
    }
    return 0;
}

size_t CoreTest::Count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
}

}  // namespace coretest
