#pragma once
// Shared fixture of the back-end tests: a fresh application run and a reset back-end for each test,
// the trace lines kept by kind, and a temporary save folder.
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace analyticstest {

using namespace engine;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAnalyticsTypes();
        Analytics::Reset();
        Debug::SetEchoToStderr(false);
        Trace::SetSink([this](TraceKind kind, std::string_view text) { lines.emplace_back(kind, std::string(text)); });
        World::Current().BeginRun();
    }
    void TearDown() override {
        World::Current().EndRun();
        Analytics::Reset();
        Trace::SetSink(nullptr);
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) World::Current().Frame(1.0f / 60);
    }
    std::vector<std::string> Of(TraceKind kind) const {
        std::vector<std::string> out;
        for (const auto& [k, text] : lines)
            if (k == kind) out.push_back(text);
        return out;
    }
    // A new empty folder, removed after the test.
    const std::filesystem::path& TempFolder() {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("samcity-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        return folder_;
    }
    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    std::vector<std::pair<TraceKind, std::string>> lines;

private:
    std::filesystem::path folder_;
};

}  // namespace analyticstest
