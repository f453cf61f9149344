#pragma once
// A fresh application run with the simulated advert SDKs in the frame, default simulator settings,
// zeroed counters, and the advert trace lines kept.
#include "tests/support/EngineTest.h"

#include "platform/ads/AdsSimulator.h"
#include "platform/ads/AdsTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace adstest {

using namespace engine;

class AdsTest : public testsupport::EngineTest {
protected:
    AdsTest() : EngineTest({.registrations = {RegisterCoreTypes, RegisterAdsTypes}, .keep = {TraceKind::Ads}}) {}

    void BeforeRun() override {
        AdsSimulator::Configure(AdsSettings{});
        AdsSimulator::ResetCounters();
    }

    std::vector<std::string>& ads = Traced(TraceKind::Ads);  // advert trace lines since SetUp
};

}  // namespace adstest
