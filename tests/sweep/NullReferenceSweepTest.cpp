// The null-reference sweep: a scene generated with one object per registered component type, every
// field left at its default (so every reference is empty), then every registered operation of every
// component called, then a minute of game time played. Every fault must be contained as an error
// line naming the component and the callback; the process must neither crash nor hang.
//
// A component added anywhere in the game is in the sweep by being registered: a fault it has with an
// empty reference shows up here (under the sanitizers in `make sanitize`).
#include "game/register.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {
using namespace engine;

constexpr const char* kScene = "Sweep";

// Component types a scene can create; Transform is every object's own already.
std::vector<const TypeInfo*> SweptTypes() {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* t : TypeRegistry::Get().All())
        if (t->IsComponent() && t->factory && t->name != "Transform") types.push_back(t);
    return types;
}

std::string ObjectName(const TypeInfo& type) { return "Sweep " + type.name; }

std::string SweepScene(const std::vector<const TypeInfo*>& types) {
    std::string objects;
    for (const TypeInfo* t : types)
        objects += fmt::format("{}{{\"name\": \"{}\", \"components\": [{{\"type\": \"{}\"}}]}}", objects.empty() ? "" : ",\n",
                               ObjectName(*t), t->name);
    return "{\"objects\": [\n" + objects + "\n]}";
}

// The live component of the type on its sweep object: a call may have reloaded the scene meanwhile.
Component* Live(const TypeInfo& type) {
    for (const auto& scene : World::Current().scenes())
        for (GameObject* go : scene->GetRootGameObjects())
            if (go->name == ObjectName(type)) return go->GetComponent(type);
    return nullptr;
}

class NullReferenceSweep : public testsupport::EngineTest {
protected:
    NullReferenceSweep()
        : EngineTest({.registrations = {RegisterGameTypes, SceneManager::Install}, .inMemoryPrefs = true, .frameTime = 1.f / 30}) {}
};

TEST_F(NullReferenceSweep, EveryOperationOfEveryComponentWithEmptyReferencesIsContained) {
    const std::vector<const TypeInfo*> types = SweptTypes();
    ASSERT_GT(types.size(), 100u);
    testsupport::TempFolder content("samcity-sweep");
    content.Write("build.json", fmt::format("{{\"scenes\": [\"{}\"]}}", kScene));
    content.Write(fmt::format("scenes/{}.json", kScene), SweepScene(types));
    std::string error;
    ASSERT_TRUE(Content::Open(content.path(), error)) << error;
    ASSERT_TRUE(SceneManager::LoadNow(kScene)) << (errors.empty() ? "" : errors.back());

    int calls = 0, gone = 0;
    for (const TypeInfo* type : types) {
        for (const TypeInfo* t = type; t; t = t->base) {
            for (const OperationInfo& op : t->operations) {
                Component* c = Live(*type);
                if (!c) {
                    ++gone;  // destroyed by an earlier call, and not made again by a reload
                    continue;
                }
                ++calls;
                World::Current().Guard(c, op.name, [&] {
                    if (op.argType) {
                        auto arg = op.argType->Make();
                        op.callWith(*c, arg.get());
                    } else {
                        op.call(*c);
                    }
                });
                Frames(1);  // what the call scheduled (destroys, loads) happens before the next one
            }
        }
    }
    EXPECT_GT(calls, 100);
    Seconds(60);
    EXPECT_TRUE(World::Current().running());

    // What the sweep found, each distinct line once with its count, for a reader of the test log.
    std::map<std::string, int> distinct;
    for (const std::string& line : errors) ++distinct[line];
    std::printf("%zu component types, %d operations called (%d skipped: object gone), %zu error lines, %zu distinct:\n",
                types.size(), calls, gone, errors.size(), distinct.size());
    for (const auto& [line, count] : distinct) std::printf("  %6d  %s\n", count, line.c_str());
}

}  // namespace
