#pragma once
// Shared fixture of the framework tests: the game fixture with frames of exactly one physics step
// (Step), and an in-memory store where a suite asks for one.
#include "tests/game/GameTestSupport.h"

namespace frameworktest {

using namespace gametest;

class FrameworkTest : public GameTest {
protected:
    explicit FrameworkTest(bool inMemoryPrefs = false)
        : GameTest({.inMemoryPrefs = inMemoryPrefs, .frameTime = kStepTime}) {}
};

}  // namespace frameworktest
