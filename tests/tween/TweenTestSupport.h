#pragma once
// Shared fixture of the tween tests: a fresh application run with the tween system, error lines
// captured, and frames of 1/60 s.
#include "tests/support/EngineTest.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tweentest {

using namespace engine;

class TweenTest : public testsupport::EngineTest {
protected:
    TweenTest() : EngineTest({.registrations = {RegisterCoreTypes, RegisterTweenTypes}}) {}

    // A float tween from 0 to 1 over `duration` on `value`, linear so that values are easy to read.
    static Tween Linear(float& value, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.f, duration)
            .SetEase(Ease::Linear);
    }
};

}  // namespace tweentest
