#pragma once
// Shared by the animation tests: a fresh application run per test with trace lines collected, a
// small component whose operations animation events call, and scene text read from a temporary file.
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/SceneFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterAnimationTypes();
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::Get()
                .RegisterComponent<Footsteps>("Footsteps")
                .Field("other", &Footsteps::other)
                .Operation("Step", &Footsteps::Step)
                .Operation("Switch", &Footsteps::Switch);
        }
        Footsteps::calls.clear();
        Debug::SetEchoToStderr(false);
        Trace::SetSink([this](TraceKind kind, std::string_view text) { trace.emplace_back(kind, std::string(text)); });
        World::Current().BeginRun();
    }
    void TearDown() override {
        World::Current().EndRun();
        Trace::SetSink(nullptr);
        Debug::SetEchoToStderr(true);
    }

    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) World::Current().Frame(dt);
    }
    std::vector<std::string> Traced(TraceKind kind) const {
        std::vector<std::string> out;
        for (const auto& [k, text] : trace)
            if (k == kind) out.push_back(text);
        return out;
    }
    // Reads the scene text as a scene file and attaches it to the active scene; the ids of its objects,
    // or nothing with `loadError` set.
    std::optional<std::map<std::string, GameObject*>> Load(const std::string& json) {
        const auto file = std::filesystem::temp_directory_path() /
                          ("samcity-animation-" + std::to_string(::getpid()) + ".json");
        std::ofstream(file, std::ios::trunc) << json;
        std::optional<LoadedFile> loaded = SceneFile::ReadScene(file, loadError);
        std::filesystem::remove(file);
        if (!loaded) return std::nullopt;
        World::Current().Attach(std::move(loaded->objects), World::Current().activeScene());
        return loaded->ids;
    }

    std::vector<std::pair<TraceKind, std::string>> trace;
    std::string loadError;
};

}  // namespace animation_test
