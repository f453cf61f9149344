#pragma once
// Shared by the rendering tests: a fresh application run per test with error lines collected, and a
// scene file written to a temporary folder, read and attached to the active scene.
#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/rendering/RenderingTypes.h"
#include "platform/scene/SceneFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace rendering_test {

using namespace engine;

class RenderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterRenderingTypes();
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

    // Reads the scene text as a scene file and attaches it to the active scene; the ids of its objects,
    // or nothing with `loadError` set.
    std::optional<std::map<std::string, GameObject*>> Load(const std::string& json) {
        const auto file = std::filesystem::temp_directory_path() /
                          ("samcity-rendering-" + std::to_string(::getpid()) + ".json");
        std::ofstream(file, std::ios::trunc) << json;
        std::optional<LoadedFile> loaded = SceneFile::ReadScene(file, loadError);
        std::filesystem::remove(file);
        if (!loaded) return std::nullopt;
        for (auto& asset : loaded->assets) World::Current().KeepAsset(std::move(asset));
        World::Current().Attach(std::move(loaded->objects), World::Current().activeScene());
        return loaded->ids;
    }

    std::vector<std::string> errors;
    std::string loadError;
};

}  // namespace rendering_test
