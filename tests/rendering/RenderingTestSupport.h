#pragma once
// Shared by the rendering tests: a fresh application run per test with error lines collected, and
// scene text read as a scene file and attached to the active scene.
#include "tests/support/EngineTest.h"
#include "tests/support/SceneSupport.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/rendering/RenderingTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rendering_test {

using namespace engine;

class RenderingTest : public testsupport::EngineTest {
protected:
    RenderingTest() : EngineTest({.registrations = {RegisterCoreTypes, RegisterRenderingTypes}}) {}

    // The ids of the scene's objects, or nothing with `loadError` set.
    std::optional<std::map<std::string, GameObject*>> Load(const std::string& json) {
        return testsupport::AttachScene(json, loadError);
    }

    std::string loadError;
};

}  // namespace rendering_test
