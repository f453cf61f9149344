#pragma once
// Shared fixture of the back-end tests: a fresh application run and a reset back-end for each test,
// every trace line kept, and a temporary save folder.
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsTypes.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace analyticstest {

using namespace engine;

class AnalyticsTest : public testsupport::EngineTest {
protected:
    AnalyticsTest() : EngineTest({.registrations = {RegisterAnalyticsTypes}, .keepEveryKind = true}) {}

    void BeforeRun() override { Analytics::Reset(); }
    void AfterRun() override { Analytics::Reset(); }

    // A new empty folder, removed after the test.
    const std::filesystem::path& TempFolder() { return folder_.emplace("samcity-analytics").path(); }
    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

private:
    std::optional<testsupport::TempFolder> folder_;
};

}  // namespace analyticstest
