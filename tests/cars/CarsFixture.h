#pragma once
// Shared fixture of the car controller tests: a fresh application run per test with the car types
// registered, and helpers that build cars and the player in code.
#include "platform/cars/CarsTypes.h"
#include "platform/cars/Driving.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carstest {

using namespace engine;

class CarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCarsTypes();
        Debug::SetEchoToStderr(false);
        Trace::SetSink([this](TraceKind kind, std::string_view text) {
            if (kind == TraceKind::Error) errors.emplace_back(text);
        });
        World::Current().BeginRun();
    }
    void TearDown() override {
        World::Current().EndRun();
        Trace::SetSink(nullptr);
        Debug::SetEchoToStderr(true);
    }

public:
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) World::Current().Frame(1.f / 60);
    }
    static Vehicle& Car(const std::string& name, const Vector3& position = Vector3(0)) {
        GameObject& go = *GameObject::Create(name);
        go.transform().SetPosition(position);
        return *go.AddComponent<Vehicle>();
    }
    static VehicleDriver& Player(const Vector3& position = Vector3(0)) {
        GameObject& go = *GameObject::Create("Sam");
        go.SetTag("dambul");
        go.transform().SetPosition(position);
        return *go.AddComponent<VehicleDriver>();
    }

protected:
    std::vector<std::string> errors;  // error lines since SetUp
};

}  // namespace carstest
