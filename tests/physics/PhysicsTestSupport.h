#pragma once
// Shared fixture of the physics tests: a probe component that logs every report it receives, helpers
// that build objects with colliders, and a world that starts a fresh application run for each test.
// Each Step() is a frame of 0.02 s, exactly one physics step; Frames() are 1/60 s long.
#include "tests/support/EngineTest.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace phystest {

using namespace engine;

// "Receiver:Enter:Other" for every report of every Probe, in delivery order.
std::vector<std::string>& Log();
std::vector<std::string> TakeLog();

class Probe : public Component {
public:
    // Runs after a report is logged, with the report's name ("Enter", "Stay2D", "Collision", ...)
    // and the other side's object.
    std::function<void(Probe&, const std::string&, GameObject& other)> on;
    std::optional<Collision> lastCollision;
    std::string lastOtherTag;

protected:
    void OnTriggerEnter(Collider& o) override { Note("Enter", o.gameObject()); }
    void OnTriggerStay(Collider& o) override { Note("Stay", o.gameObject()); }
    void OnTriggerExit(Collider& o) override { Note("Exit", o.gameObject()); }
    void OnTriggerEnter2D(Collider2D& o) override { Note("Enter2D", o.gameObject()); }
    void OnTriggerStay2D(Collider2D& o) override { Note("Stay2D", o.gameObject()); }
    void OnTriggerExit2D(Collider2D& o) override { Note("Exit2D", o.gameObject()); }
    void OnCollisionEnter(Collision& c) override {
        lastCollision = c;
        Note("Collision", *c.gameObject);
    }

private:
    void Note(const std::string& what, GameObject& other);
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    PhysicsTest() : EngineTest({.registrations = {RegisterCoreTypes, RegisterPhysicsTypes}}) {}
    void SetUp() override;
    void TearDown() override;

    // An object at `position` with a box collider of `size` and a Probe.
    static GameObject& Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1),
                           bool trigger = false, GameObject* parent = nullptr);
    static GameObject& Sphere(const std::string& name, const Vector3& position, float radius, bool trigger = false);
};

}  // namespace phystest
