#pragma once
// A fresh application run with the input system in the frame, and a one-frame step.
#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputTypes.h"

#include <gtest/gtest.h>

namespace inputtest {

using namespace engine;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        RegisterCoreTypes();
        RegisterInputTypes();
        World::Current().BeginRun();
    }
    void TearDown() override { World::Current().EndRun(); }
    static void Frame() { World::Current().Frame(1.f / 60); }
};

}  // namespace inputtest
