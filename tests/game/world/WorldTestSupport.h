#pragma once
// Shared fixture of the world tests: a fresh application run with an in-memory store, objects built
// in code, frames of 0.02 s (one physics step each), and trigger volumes entered from far away.
#include "game/register.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Expect.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace worldtest {

using namespace engine;

inline const Vector3 kAway{-5000, 0, -5000};

class WorldTest : public testsupport::EngineTest {
protected:
    WorldTest()
        : EngineTest({.registrations = {RegisterGameTypes},
                      .inMemoryPrefs = true,
                      .keep = {TraceKind::Animation, TraceKind::Audio},
                      .frameTime = kStepTime}) {}

    static GameObject& Make(const std::string& name, bool active = true) {
        GameObject& go = NewObject(name);
        go.SetActive(active);
        return go;
    }
    // Something with a collider, far away, with a tag.
    static GameObject& Body(const std::string& name, const std::string& tag) {
        GameObject& go = Make(name);
        go.SetTag(tag);
        go.transform().SetPosition(kAway);
        go.AddComponent<BoxCollider>();
        return go;
    }
    static GameObject& Volume(const std::string& name, const Vector3& position) {
        GameObject& go = Make(name);
        go.transform().SetPosition(position);
        Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(4, 4, 4);
        return go;
    }
    static void StepPhysics() {
        const float before = Time::fixedTime;
        for (int i = 0; i < 100 && Time::fixedTime == before; ++i) Step();
    }
    static void Enter(GameObject& who, const GameObject& volume) {
        Leave(who);
        who.transform().SetPosition(volume.transform().position());
        StepPhysics();
    }
    static void Leave(GameObject& who) {
        who.transform().SetPosition(kAway);
        StepPhysics();
    }
    static Ref<AudioClip> Clip(const std::string& name, float length) {
        auto made = TypeRegistry::Get().Create(TypeRegistry::Get().Of<AudioClip>());
        auto* clip = static_cast<AudioClip*>(made.get());
        clip->name = name;
        clip->length = length;
        World::Current().KeepAsset(std::move(made));
        return Ref<AudioClip>(clip);
    }

    int Plays(const std::string& line) const { return static_cast<int>(testsupport::CountOf(plays, line)); }

    std::vector<std::string>& plays = Traced(TraceKind::Animation);  // "<path> plays <state>"
    std::vector<std::string>& sounds = Traced(TraceKind::Audio);
};

}  // namespace worldtest
