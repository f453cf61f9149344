#pragma once
// Shared fixture of the player tests: a fresh application run with an in-memory store, objects built
// in code, and frames of 0.02 s (one physics step each). Hitters are small box colliders with a tag;
// a volume is a box trigger of 2 units.
#include "game/register.h"
#include "tests/support/EngineTest.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>

namespace playertest {

using namespace engine;

inline const Vector3 kAway{-5000, 0, -5000};

class PlayerTest : public testsupport::EngineTest {
protected:
    PlayerTest()
        : EngineTest({.registrations = {RegisterGameTypes},
                      .inMemoryPrefs = true,
                      .keep = {TraceKind::Animation},
                      .frameTime = kStepTime}) {}

    // Frames until a physics step has run.
    static void StepPhysics() {
        const float before = Time::fixedTime;
        for (int i = 0; i < 100 && Time::fixedTime == before; ++i) Step();
    }
    // Makes the active scene one named `name`, for the components that ask which scene they are in.
    static void InScene(const std::string& name) {
        World& world = World::Current();
        world.SetActiveScene(world.CreateScene(name, 7));
    }
    static GameObject& Make(const std::string& name, bool active = true) {
        GameObject& go = NewObject(name);
        go.SetActive(active);
        return go;
    }
    static GameObject& Hitter(const std::string& tag) {
        GameObject& go = Make(tag + " hitter");
        go.SetTag(tag);
        go.transform().SetPosition(kAway);
        go.AddComponent<BoxCollider>()->size = Vector3(0.2f);
        return go;
    }
    // A trigger volume on a kinematic body without gravity, as the hit objects stand in the scene.
    static GameObject& Volume(const std::string& name, const Vector3& position) {
        GameObject& go = Make(name);
        go.transform().SetPosition(position);
        Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(2);
        Ref<Rigidbody> body = go.AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        return go;
    }
    // From outside into the volume's centre (or `at`, inside it): one enter report.
    static void Hit(GameObject& who, const GameObject& volume) { HitAt(who, volume.transform().position()); }
    static void HitAt(GameObject& who, const Vector3& at) {
        who.transform().SetPosition(kAway);
        StepPhysics();
        who.transform().SetPosition(at);
        StepPhysics();
    }
    static void Leave(GameObject& who) {
        who.transform().SetPosition(kAway);
        StepPhysics();
    }
    // Children of `parent` named `name`: the effects spawned on an object.
    static int ChildrenNamed(const GameObject& parent, const std::string& name) {
        int n = 0;
        for (Transform* child : parent.transform().children())
            if (child->gameObject().name == name) ++n;
        return n;
    }
    static int ObjectsNamed(const std::string& name) {
        int n = 0;
        for (GameObject* root : World::Current().activeScene().GetRootGameObjects())
            if (root->name == name) ++n;
        return n;
    }
};

}  // namespace playertest
