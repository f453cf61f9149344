#pragma once
// Shared fixture of the vehicle tests: a fresh application run with every game type registered,
// frames of exactly one physics step (Step), key helpers, and objects built in code (NewObject).
#include "game/register.h"
#include "tests/support/EngineTest.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputFeed.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace vehicletest {

using namespace engine;

class VehiclesTest : public testsupport::EngineTest {
protected:
    VehiclesTest()
        : EngineTest({.registrations = {RegisterGameTypes}, .keep = {TraceKind::Log}, .frameTime = kStepTime}) {}

    static void Hold(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) InputFeed::KeyDown(k);
    }
    static void Release(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) InputFeed::KeyUp(k);
    }

    std::vector<std::string>& logs = Traced(TraceKind::Log);  // info lines since SetUp
};

}  // namespace vehicletest
