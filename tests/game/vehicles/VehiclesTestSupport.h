#pragma once
// Shared fixture of the vehicle tests: the game fixture with frames of exactly one physics step
// (Step), the info lines kept, and keys held and released.
#include "tests/game/GameTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputFeed.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace vehicletest {

using namespace gametest;

class VehiclesTest : public GameTest {
protected:
    VehiclesTest() : GameTest({.keep = {TraceKind::Log}, .frameTime = kStepTime}) {}

    static void Hold(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) InputFeed::KeyDown(k);
    }
    static void Release(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) InputFeed::KeyUp(k);
    }

    std::vector<std::string>& logs = Traced(TraceKind::Log);  // info lines since SetUp
};

}  // namespace vehicletest
