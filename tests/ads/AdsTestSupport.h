#pragma once
// A fresh application run with the simulated advert SDKs in the frame, default simulator settings,
// zeroed counters, and the advert trace lines kept.
#include "platform/ads/AdsSimulator.h"
#include "platform/ads/AdsTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace adstest {

using namespace engine;

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        RegisterCoreTypes();
        RegisterAdsTypes();
        AdsSimulator::Configure(AdsSettings{});
        AdsSimulator::ResetCounters();
        Trace::SetSink([this](TraceKind kind, std::string_view text) {
            if (kind == TraceKind::Ads) ads.emplace_back(text);
            if (kind == TraceKind::Error) errors.emplace_back(text);
        });
        World::Current().BeginRun();
    }
    void TearDown() override {
        World::Current().EndRun();
        Trace::SetSink(nullptr);
    }
    static void Frame() { World::Current().Frame(1.f / 60); }

    std::vector<std::string> ads;     // advert trace lines since SetUp
    std::vector<std::string> errors;  // error lines since SetUp
};

}  // namespace adstest
