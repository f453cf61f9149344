/*
 * Collects the reports of every Probe in one log that outlives the objects, and builds the
 * collider objects that tests watch. Each object made here gets its own Probe, so both sides of a
 * pair can report.
 */
#include "PhysicsTestSupport.h"

#include <utility>

namespace phystest {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Leaves the log empty, so each call returns only the lines added since the one before.
std::vector<std::string> TakeLog() { return std::exchange(Log(), {}); }

void Probe::Note(const std::string& what, GameObject& other) {
    Log().push_back(gameObject().name + ":" + what + ":" + other.name);
    lastOtherTag = other.tag();
    // The line and the tag are stored first, so the hook can already read both.
    if (on) {
        auto hook = on;  // the hook may replace itself
        hook(*this, what, other);
    }
}

void PhysicsTest::SetUp() {
    Log().clear();
    EngineTest::SetUp();
}

void PhysicsTest::TearDown() {
    EngineTest::TearDown();
    // Cleared after the base teardown, so lines logged during it go too.
    Log().clear();
}

GameObject& PhysicsTest::Box(const std::string& name, const Vector3& position, const Vector3& size, bool trigger,
                             GameObject* parent) {
    GameObject& go = NewObject(name, position, parent);
    Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    go.AddComponent<Probe>();
    return go;
}

GameObject& PhysicsTest::Sphere(const std::string& name, const Vector3& position, float radius, bool trigger) {
    GameObject& go = NewObject(name, position);
    Ref<SphereCollider> sphere = go.AddComponent<SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    go.AddComponent<Probe>();
    return go;
}

}  // namespace phystest
