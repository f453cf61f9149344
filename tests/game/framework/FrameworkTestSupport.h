#pragma once
// Shared fixture of the framework tests: a fresh application run with every game type registered,
// frames of exactly one physics step, and helpers that build objects in code.
#include "game/register.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frameworktest {

using namespace engine;

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Debug::SetEchoToStderr(false);
        Trace::SetSink([this](TraceKind kind, std::string_view text) {
            if (kind == TraceKind::Error) errors.emplace_back(text);
        });
        World::Current().BeginRun();
    }
    void TearDown() override {
        World::Current().EndRun();
        Trace::SetSink(nullptr);
    }
    // One frame of 0.02 s: exactly one physics step.
    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) World::Current().Frame(0.02f);
    }
    static GameObject& NewObject(const std::string& name, GameObject* parent = nullptr) {
        GameObject& go = *GameObject::Create(name);
        if (parent) go.transform().SetParent(&parent->transform());
        return go;
    }

    std::vector<std::string> errors;  // error lines since SetUp
};

}  // namespace frameworktest
