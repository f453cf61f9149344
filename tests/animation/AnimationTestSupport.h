#pragma once
// Shared by the animation tests: a fresh application run per test with trace lines collected, a
// small component whose operations animation events call, and scene text read as a scene file.
#include "tests/support/EngineTest.h"
#include "tests/support/SceneSupport.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace animation_test {

using namespace engine;

// Records the game time of every call an animation event makes, with the object it was made on.
class Footsteps : public Component {
public:
    struct Call {
        std::string who;
        float time;
    };
    static inline std::vector<Call> calls;
    Ref<Animator> other;  // played "Other" by Switch

    void Step() { calls.push_back({gameObject().name, Time::time}); }
    void Switch() {
        Step();
        other->Play("Other");
    }
};

// Frames are 0.1 s long; every trace line is kept.
class AnimationTest : public testsupport::EngineTest {
protected:
    AnimationTest()
        : EngineTest({.registrations = {RegisterCoreTypes, RegisterAnimationTypes, RegisterFootsteps},
                      .keepEveryKind = true,
                      .frameTime = 0.1f}) {}
    void SetUp() override {
        Footsteps::calls.clear();
        EngineTest::SetUp();
    }

    // The ids of the scene's objects, or nothing with `loadError` set.
    std::optional<std::map<std::string, GameObject*>> Load(const std::string& json) {
        return testsupport::AttachScene(json, loadError);
    }

    std::string loadError;

private:
    static void RegisterFootsteps() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        TypeRegistry::Get()
            .RegisterComponent<Footsteps>("Footsteps")
            .Field("other", &Footsteps::other)
            .Operation("Step", &Footsteps::Step)
            .Operation("Switch", &Footsteps::Switch);
    }
};

}  // namespace animation_test
