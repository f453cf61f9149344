#pragma once
// Shared fixture of the physics tests: a probe component that logs every report it receives, helpers
// that build objects with colliders, and a world that starts a fresh application run for each test.
// Frames are 0.02 s long, so each Step() is exactly one physics step.
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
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

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    static void Step(int n = 1);

    // An object at `position` with a box collider of `size` and a Probe.
    static GameObject& Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1),
                           bool trigger = false, GameObject* parent = nullptr);
    static GameObject& Sphere(const std::string& name, const Vector3& position, float radius, bool trigger = false);

    std::vector<std::string> errors;  // error lines since SetUp
};

}  // namespace phystest
