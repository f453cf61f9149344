#pragma once
// Shared fixture of the vehicle tests: a fresh application run with every game type registered,
// frames of exactly one physics step, key helpers, and objects built in code.
#include "game/register.h"

#include "platform/core/Debug.h"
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

class VehiclesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Debug::SetEchoToStderr(false);
        Trace::SetSink([this](TraceKind kind, std::string_view text) {
            if (kind == TraceKind::Error) errors.emplace_back(text);
            if (kind == TraceKind::Log) logs.emplace_back(text);
        });
        World::Current().BeginRun();
    }
    void TearDown() override {
        World::Current().EndRun();
        Trace::SetSink(nullptr);
    }
    // One frame of 0.02 s: exactly one physics step, then Update.
    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) World::Current().Frame(0.02f);
    }
    static void Hold(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) InputFeed::KeyDown(k);
    }
    static void Release(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) InputFeed::KeyUp(k);
    }
    static GameObject& NewObject(const std::string& name, GameObject* parent = nullptr) {
        GameObject& go = *GameObject::Create(name);
        if (parent) go.transform().SetParent(&parent->transform());
        return go;
    }

    std::vector<std::string> errors;  // error lines since SetUp
    std::vector<std::string> logs;    // info lines since SetUp
};

}  // namespace vehicletest
