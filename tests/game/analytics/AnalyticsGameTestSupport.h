#pragma once
// Shared fixture of the game's analytics tests: the game fixture with a new installation (an
// empty in-memory store) and a reset analytics back-end per test, application runs that can be
// ended and started again over the same store, and every trace line kept.
#include "tests/game/GameTestSupport.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace analyticsgametest {

using namespace gametest;

class GameAnalyticsTest : public GameTest {
protected:
    GameAnalyticsTest() : GameTest({.inMemoryPrefs = true, .keepEveryKind = true}) {}

    void BeforeRun() override { Analytics::Reset(); }
    void AfterRun() override { Analytics::Reset(); }

    // Quit (every object destroyed) and launch again over the same stored state.
    static void Relaunch() {
        World::Current().EndRun();
        World::Current().BeginRun();
    }
    // Frames of half a second until the run's unscaled clock has reached `seconds`.
    static void RunUntil(float seconds) {
        while (World::Current().realTime() + 1e-6 < seconds) Frames(1, 0.5f);
    }
    // Log and error lines in order, errors marked "error: ".
    std::vector<std::string> Console() const {
        std::vector<std::string> out;
        for (const auto& [k, text] : trace)
            if (k == TraceKind::Log) out.push_back(text);
            else if (k == TraceKind::Error) out.push_back("error: " + text);
        return out;
    }
};

}  // namespace analyticsgametest
