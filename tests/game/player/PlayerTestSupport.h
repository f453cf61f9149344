#pragma once
// Shared fixture of the player tests: the game fixture with an in-memory store, frames of 0.02 s (one
// physics step each) and the animation trace kept. Hitters are small box colliders with a tag; a
// volume is a box trigger of 2 units on a kinematic body.
#include "tests/game/GameTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>

namespace playertest {

using namespace gametest;

class PlayerTest : public GameTest {
protected:
    PlayerTest() : GameTest({.inMemoryPrefs = true, .keep = {TraceKind::Animation}, .frameTime = kStepTime}) {}

    static GameObject& Hitter(const std::string& tag) {
        GameObject& go = Make(tag + " hitter");
        go.SetTag(tag);
        go.transform().SetPosition(kAway);
        go.AddComponent<BoxCollider>()->size = Vector3(0.2f);
        return go;
    }
    // A trigger volume on a kinematic body without gravity, as the hit objects stand in the scene.
    static GameObject& Volume(const std::string& name, const Vector3& position) {
        GameObject& go = GameTest::Volume(name, position, Vector3(2));
        Ref<Rigidbody> body = go.AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        return go;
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
