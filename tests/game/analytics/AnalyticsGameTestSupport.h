#pragma once
// Shared fixture of the game's analytics tests: every game type registered, a new installation (an
// empty in-memory store) and a reset analytics back-end per test, application runs that can be
// ended and started again over the same store, and the log, error and analytics lines kept.
#include "game/register.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace analyticsgametest {

using namespace engine;

class GameAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Prefs::Use(PrefsStore::InMemory());
        Analytics::Reset();
        Debug::SetEchoToStderr(false);
        Trace::SetSink([this](TraceKind kind, std::string_view text) { lines.emplace_back(kind, std::string(text)); });
        World::Current().BeginRun();
    }
    void TearDown() override {
        World::Current().EndRun();
        Analytics::Reset();
        Trace::SetSink(nullptr);
        Prefs::Use(nullptr);
    }
    // Quit (every object destroyed) and launch again over the same stored state.
    static void Relaunch() {
        World::Current().EndRun();
        World::Current().BeginRun();
    }
    static void Frame(int n = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) World::Current().Frame(dt);
    }
    // Frames of half a second until the run's unscaled clock has reached `seconds`.
    static void RunUntil(float seconds) {
        while (World::Current().realTime() + 1e-6 < seconds) Frame(1, 0.5f);
    }
    std::vector<std::string> Of(TraceKind kind) const {
        std::vector<std::string> out;
        for (const auto& [k, text] : lines)
            if (k == kind) out.push_back(text);
        return out;
    }
    // Log and error lines in order, errors marked "error: ".
    std::vector<std::string> Console() const {
        std::vector<std::string> out;
        for (const auto& [k, text] : lines)
            if (k == TraceKind::Log) out.push_back(text);
            else if (k == TraceKind::Error) out.push_back("error: " + text);
        return out;
    }
    size_t CountOf(TraceKind kind, const std::string& text) const {
        const auto all = Of(kind);
        return static_cast<size_t>(std::count(all.begin(), all.end(), text));
    }

    std::vector<std::pair<TraceKind, std::string>> lines;
};

}  // namespace analyticsgametest
