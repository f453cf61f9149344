#include "PhysicsTestSupport.h"

#include "platform/core/CoreTypes.h"
#include "platform/physics/PhysicsTypes.h"

#include <utility>

namespace phystest {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> TakeLog() { return std::exchange(Log(), {}); }

void Probe::Note(const std::string& what, GameObject& other) {
    Log().push_back(gameObject().name + ":" + what + ":" + other.name);
    lastOtherTag = other.tag();
    if (on) {
        auto hook = on;  // the hook may replace itself
        hook(*this, what, other);
    }
}

void PhysicsTest::SetUp() {
    RegisterCoreTypes();
    RegisterPhysicsTypes();
    Debug::SetEchoToStderr(false);
    Log().clear();
    Trace::SetSink([this](TraceKind kind, std::string_view text) {
        if (kind == TraceKind::Error) errors.emplace_back(text);
    });
    World::Current().BeginRun();
}

void PhysicsTest::TearDown() {
    World::Current().EndRun();
    Trace::SetSink(nullptr);
    Log().clear();
}

void PhysicsTest::Step(int n) {
    for (int i = 0; i < n; ++i) World::Current().Frame(0.02f);
}

GameObject& PhysicsTest::Box(const std::string& name, const Vector3& position, const Vector3& size, bool trigger,
                             GameObject* parent) {
    GameObject& go = *GameObject::Create(name);
    if (parent) go.transform().SetParent(&parent->transform());
    go.transform().SetPosition(position);
    Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    go.AddComponent<Probe>();
    return go;
}

GameObject& PhysicsTest::Sphere(const std::string& name, const Vector3& position, float radius, bool trigger) {
    GameObject& go = *GameObject::Create(name);
    go.transform().SetPosition(position);
    Ref<SphereCollider> sphere = go.AddComponent<SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    go.AddComponent<Probe>();
    return go;
}

}  // namespace phystest
