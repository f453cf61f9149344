/*
 * Gives each test its own run of the world and sorts the trace lines it emits. SetUp goes from
 * registrations through stored state and the trace sink to the run, and TearDown goes back in the
 * opposite order, so lines traced while the run ends are still kept. The sink files a line under
 * its kind and also in one common list, and Traced hands out the list of a kind.
 */
#include "tests/support/EngineTest.h"

#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

namespace testsupport {

using namespace engine;

// Binding errors makes the Error entry, and a std::map never moves its elements, so the reference
// holds while kinds are added.
EngineTest::EngineTest(EngineOptions options)
    : options_(std::move(options)), errors(kept_[TraceKind::Error]) {
    // An entry, even an empty one, marks its kind as kept; the sink and Traced look for the key.
    for (TraceKind kind : options_.keep) kept_[kind];
    frameTime_ = options_.frameTime;
}

void EngineTest::SetUp() {
    Debug::SetEchoToStderr(false);
    for (auto registration : options_.registrations) registration();
    if (options_.inMemoryPrefs) Prefs::Use(PrefsStore::InMemory());
    BeforeRun();
    capture_.emplace([this](TraceKind kind, std::string_view text) {
        auto list = kept_.find(kind);
        if (list == kept_.end() && !options_.keepEveryKind) return;
        if (list == kept_.end()) list = kept_.emplace(kind, std::vector<std::string>{}).first;
        list->second.emplace_back(text);
        trace.emplace_back(kind, std::string(text));
    });
    World::Current().BeginRun();
}

void EngineTest::TearDown() {
    World::Current().EndRun();
    AfterRun();
    capture_.reset();
    if (options_.inMemoryPrefs) Prefs::Use(nullptr);
    Debug::SetEchoToStderr(true);
}

void EngineTest::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) World::Current().Frame(dt);
}

// Adding 0.5 before the cast rounds to the nearest frame, so 0.3 s of 0.1 s frames is 3 even if
// the division falls just short.
void EngineTest::Seconds(float s) { Frames(static_cast<int>(s / frameTime_ + 0.5f), frameTime_); }

GameObject& EngineTest::NewObject(const std::string& name, GameObject* parent) {
    GameObject& go = *GameObject::Create(name);
    if (parent) go.transform().SetParent(&parent->transform());
    return go;
}

GameObject& EngineTest::NewObject(const std::string& name, const Vector3& position, GameObject* parent) {
    GameObject& go = NewObject(name, parent);
    go.transform().SetPosition(position);
    return go;
}

std::vector<std::string>& EngineTest::Traced(TraceKind kind) {
    if (!kept_.contains(kind) && !options_.keepEveryKind) {
        ADD_FAILURE() << "the fixture does not keep trace lines of kind " << TraceKindName(kind);
        static std::vector<std::string> none;
        none.clear();
        return none;
    }
    return kept_[kind];
}

void EngineTest::ClearTrace() {
    // Empties the lists but leaves the keys, so the same kinds stay kept and errors stays bound.
    for (auto& [kind, lines] : kept_) lines.clear();
    trace.clear();
}

}  // namespace testsupport
