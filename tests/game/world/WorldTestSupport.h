#pragma once
// Shared fixture of the world tests: the game fixture with an in-memory store, frames of 0.02 s (one
// physics step each), trigger volumes of 4 units, and the animation and sound traces kept.
#include "tests/game/GameTestSupport.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace worldtest {

using namespace gametest;

class WorldTest : public GameTest {
protected:
    WorldTest()
        : GameTest({.inMemoryPrefs = true, .keep = {TraceKind::Animation, TraceKind::Audio}, .frameTime = kStepTime}) {}

    static GameObject& Volume(const std::string& name, const Vector3& position) {
        return GameTest::Volume(name, position, Vector3(4, 4, 4));
    }

    std::vector<std::string>& sounds = Traced(TraceKind::Audio);
};

}  // namespace worldtest
