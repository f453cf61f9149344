#pragma once
// A fresh application run with the input system in the frame, and frames of 1/60 s.
#include "tests/support/EngineTest.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputTypes.h"

#include <gtest/gtest.h>

namespace inputtest {

using namespace engine;

class InputTest : public testsupport::EngineTest {
protected:
    InputTest() : EngineTest({.registrations = {RegisterCoreTypes, RegisterInputTypes}}) {}
};

}  // namespace inputtest
