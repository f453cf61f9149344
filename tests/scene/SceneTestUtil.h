/*
 * Gives the scene tests types to load, files to load them from and a running engine. A test writes
 * JSON through its content member, calls Open to write the build order and open the folder, then
 * loads scenes and inspects the resulting components. Probe carries the fields being tested and
 * logs its lifecycle into the list behind Calls, which is shared by the whole process and emptied
 * in SetUp. Types are registered once per process, while the folder belongs to a single test, so a
 * type registered here is visible to all the tests that use this fixture.
 */
#pragma once
// Shared by the scene tests: small component and asset types with a field of every kind, a content
// folder written by the test into a temporary directory, and a fixture that starts a run per test.
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "tests/support/SceneSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TraceCapture.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"

namespace scene_test {

using namespace engine;

// Lifecycle calls of Probe components, as "Awake Story/Target".
inline std::vector<std::string>& Calls() {
    // One list serves every source file that includes this header, because the function is inline.
    // Entries stay until a test or SetUp clears them.
    static std::vector<std::string> calls;
    return calls;
}

enum class Mood { Calm, Angry };

struct Greeting {
    std::string text;
    int times = 0;
    Ref<GameObject> who;
};

class TestTexture : public Asset {};

class TestMaterial : public Asset {
public:
    Color color;
    Ref<TestTexture> mainTexture;
};

// Declared ahead because Probe and Buddy hold Refs to each other, so one of them has to be named
// before it is defined.
class Buddy;

class Probe : public Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vector3 offset{0};
    Color tint;
    Mood mood = Mood::Calm;
    Ref<GameObject> target;
    Ref<Buddy> buddy;
    // Typed as the base class, so a reference to a component of any type fits; the file picks
    // which one with "@id:Type".
    Ref<Component> anyComponent;
    std::vector<Ref<GameObject>> targets;
    Greeting greeting;
    SceneEvent onHit;
    std::vector<SceneEvent> steps;
    Ref<TestMaterial> material;
    // Not registered as a field, so scene files cannot set it; it changes through Ping and
    // PingTimes, which makes it a plain count of event calls.
    int pings = 0;
    void Ping() { ++pings; }
    void PingTimes(int n) { pings += n; }
    void Aim(Ref<GameObject> at) { target = at; }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    // Records the object's path from its root, so a child appears as "Awake Story/Target" while a
    // root has just its name.
    void Record(const char* what) { Calls().push_back(std::string(what) + " " + gameObject().Path()); }
};

class Buddy : public Component {
public:
    int hits = 0;
    Ref<Probe> probe;
    void Hit() { ++hits; }
};

// A Buddy with more to it: "@id:Buddy" finds it, and its own operations add to Buddy's.
class BigBuddy : public Buddy {
public:
    void Shout() {}
};

inline void RegisterTestTypes() {
    // The type registry outlives a single test, but the fixture passes this function along for
    // each one, so all calls after the first return at once.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry& r = TypeRegistry::Get();
    r.RegisterEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    r.RegisterRecord<Greeting>("Greeting")
        .Field("text", &Greeting::text)
        .Field("times", &Greeting::times)
        .Field("who", &Greeting::who);
    r.RegisterAsset<TestTexture>("TestTexture");
    r.RegisterAsset<TestMaterial>("TestMaterial")
        .Field("color", &TestMaterial::color)
        .Field("mainTexture", &TestMaterial::mainTexture);
    r.RegisterComponent<Buddy>("Buddy")
        .Field("hits", &Buddy::hits)
        .Field("probe", &Buddy::probe)
        .Operation("Hit", &Buddy::Hit);
    // Naming Buddy as the base lets a file set hits and probe on a BigBuddy without listing them
    // again, and lets a Buddy reference accept one.
    r.RegisterComponent<BigBuddy, Buddy>("BigBuddy").Operation("Shout", &BigBuddy::Shout);
    r.RegisterComponent<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("mood", &Probe::mood)
        .Field("target", &Probe::target)
        .Field("buddy", &Probe::buddy)
        .Field("anyComponent", &Probe::anyComponent)
        .Field("targets", &Probe::targets)
        .Field("greeting", &Probe::greeting)
        .Field("onHit", &Probe::onHit)
        .Field("steps", &Probe::steps)
        .Field("material", &Probe::material)
        .Operation("Ping", &Probe::Ping)
        .Operation("PingTimes", &Probe::PingTimes)
        .Operation("Aim", &Probe::Aim);
    // Ties a key of a file's "assets" section to the type created for its entries; a key without
    // such an entry, like "meshes", is refused.
    SceneFile::RegisterAssetCategory("materials", "TestMaterial");
    SceneFile::RegisterAssetCategory("textures", "TestTexture");
}

// A content folder in the system temp folder, removed afterwards.
class TempContent : public testsupport::TempFolder {
public:
    TempContent() : TempFolder("samcity-scene") {
        std::filesystem::create_directories(root() / "scenes");
        std::filesystem::create_directories(root() / "resources");
    }

    const std::filesystem::path& root() const { return path(); }
    void Scene(const std::string& name, std::string_view json) const { Write("scenes/" + name + ".json", json); }
    void Resource(const std::string& name, std::string_view json) const { Write("resources/" + name + ".json", json); }
    void Build(const std::vector<std::string>& order) const {
        std::string list;
        // Builds the quoted list by hand: A and B become "A", "B", and an empty order leaves an
        // empty list. Names are not escaped, so they must not contain quotes or backslashes.
        for (const auto& name : order) list += (list.empty() ? "\"" : ", \"") + name + "\"";
        Write("build.json", "{\"scenes\": [" + list + "]}");
    }
};

using testsupport::TraceCapture;

class SceneTest : public testsupport::EngineTest {
protected:
    SceneTest() : EngineTest({.registrations = {RegisterTestTypes, SceneManager::Install}}) {}
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base has set up, so a test starts without lines from the one before.
        Calls().clear();
    }

    // Writes build.json for the order given and opens the folder.
    void Open(const std::vector<std::string>& order) {
        // build.json has to be on disk before the folder is opened. A failed open marks the test
        // as failed but returns from this method alone, so the test body carries on.
        content.Build(order);
        std::string error;
        ASSERT_TRUE(Content::Open(content.root(), error)) << error;
    }
    // Every object of every loaded scene.
    static int ObjectCount() {
        int n = 0;
        // A std::function is used because the lambda calls itself through the captured name, which
        // a lambda held in an auto variable could not do.
        std::function<void(GameObject&)> count = [&](GameObject& go) {
            ++n;
            for (Transform* child : go.transform().children()) count(child->gameObject());
        };
        for (const auto& scene : World::Current().scenes())
            for (GameObject* root : scene->GetRootGameObjects()) count(*root);
        return n;
    }
    template <class T>
    static T& Get(std::string_view id) {
        return testsupport::ComponentById<T>(id);
    }

    // Googletest builds a new fixture per test, so each test has its own folder, which lasts as
    // long as the fixture.
    TempContent content;
};

}  // namespace scene_test
