#pragma once
// Shared fixture of the car controller tests: a fresh application run per test with the car types
// registered, and helpers that build cars and the player in code.
#include "tests/support/EngineTest.h"

#include "platform/cars/CarsTypes.h"
#include "platform/cars/Driving.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carstest {

using namespace engine;

class CarsTest : public testsupport::EngineTest {
protected:
    CarsTest() : EngineTest({.registrations = {RegisterCarsTypes}}) {}

public:
    static Vehicle& Car(const std::string& name, const Vector3& position = Vector3(0)) {
        return *NewObject(name, position).AddComponent<Vehicle>();
    }
    static VehicleDriver& Player(const Vector3& position = Vector3(0)) {
        GameObject& go = NewObject("Sam", position);
        go.SetTag("dambul");
        return *go.AddComponent<VehicleDriver>();
    }
};

}  // namespace carstest
