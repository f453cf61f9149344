#pragma once
// The fixture the engine and game suites derive from: for each test it registers the suite's types,
// silences the stderr echo, keeps the error lines and those of the other trace kinds the suite asks
// for, can install a new empty in-memory stored state, begins an application run, and in TearDown
// undoes all of it.
//
//   class UiTest : public testsupport::EngineTest {
//   protected:
//       UiTest() : EngineTest({.registrations = {RegisterCoreTypes, RegisterUiTypes}}) {}
//   };
//
// A suite's set-up that must come before the run begins goes in BeforeRun(); what must come after
// goes in its own SetUp, after EngineTest::SetUp().
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct EngineOptions {
    // Run in order before each run begins; each is idempotent (engine::RegisterCoreTypes, a package's
    // Register…Types, engine::RegisterPlatformTypes, RegisterGameTypes, a suite's own).
    std::vector<void (*)()> registrations = {};
    // A new empty in-memory store for each test, and the default store back after it.
    bool inMemoryPrefs = false;
    // The trace kinds kept besides errors, each in its own list (Traced) and all in order (trace).
    std::vector<engine::TraceKind> keep = {};
    bool keepEveryKind = false;
    // The length of a Frames() frame, and of the frames Seconds() runs.
    float frameTime = 1.f / 60;
};

class EngineTest : public ::testing::Test {
public:
    // A frame of this length runs exactly one physics step.
    static constexpr float kStepTime = 0.02f;

protected:
    explicit EngineTest(EngineOptions options);

    void SetUp() override;
    void TearDown() override;
    // After the registrations and the stored state, before the trace sink and the run.
    virtual void BeforeRun() {}
    // After the run has ended, while the trace sink is still installed.
    virtual void AfterRun() {}

    // `n` frames of the running fixture's frame time, or of `dt`.
    static void Frames(int n = 1) { Frames(n, frameTime_); }
    static void Frames(int n, float dt);
    // `n` frames of 0.02 s: exactly one physics step each, then Update.
    static void Step(int n = 1) { Frames(n, kStepTime); }
    // Frames of the running fixture's frame time for `s` seconds, rounded to whole frames.
    static void Seconds(float s);

    // A new object in the active scene, under `parent` when given (keeping its world position).
    static engine::GameObject& NewObject(const std::string& name, engine::GameObject* parent = nullptr);
    // The same, then moved to the world position `position`.
    static engine::GameObject& NewObject(const std::string& name, const engine::Vector3& position,
                                         engine::GameObject* parent = nullptr);

    // The lines of a kept kind since SetUp, in order; asking for a kind not kept fails the test.
    std::vector<std::string>& Traced(engine::TraceKind kind);
    // Forgets every line kept so far, in every list.
    void ClearTrace();

private:
    static inline float frameTime_ = 1.f / 60;  // the options' frameTime of the fixture being run
    EngineOptions options_;
    std::map<engine::TraceKind, std::vector<std::string>> kept_;
    std::optional<TraceCapture> capture_;

protected:
    // Every kept line since SetUp, with its kind, in the order traced.
    std::vector<std::pair<engine::TraceKind, std::string>> trace;
    // Error lines since SetUp: always kept.
    std::vector<std::string>& errors;
};

}  // namespace testsupport
