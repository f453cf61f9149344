#pragma once
// Shared fixture of the framework tests: a fresh application run with every game type registered,
// frames of exactly one physics step (Step), and objects built in code (NewObject).
#include "game/register.h"
#include "tests/support/EngineTest.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frameworktest {

using namespace engine;

class FrameworkTest : public testsupport::EngineTest {
protected:
    explicit FrameworkTest(bool inMemoryPrefs = false)
        : EngineTest({.registrations = {RegisterGameTypes}, .inMemoryPrefs = inMemoryPrefs, .frameTime = kStepTime}) {}
};

}  // namespace frameworktest
