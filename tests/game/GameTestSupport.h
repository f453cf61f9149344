#pragma once
// The fixture every game suite derives from: an application run with the game's types registered
// (before the suite's own), and what the suites build their worlds with — objects made in code,
// bodies and trigger volumes, frames up to the next physics step, entering a volume from far away,
// the active scene by name, objects of a loaded scene by id, a content folder of the test's own, and
// the animation trace counted.
//
//   class StoreTest : public gametest::GameTest {
//   protected:
//       StoreTest() : GameTest({.inMemoryPrefs = true, .frameTime = kStepTime}) {}
//   };
#include "game/register.h"
#include "tests/support/AudioSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Expect.h"
#include "tests/support/SceneSupport.h"
#include "tests/support/TempFolder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Content.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gametest {

using namespace engine;
using testsupport::Clip;
using testsupport::CountOf;
using testsupport::Speaker;

class GameTest : public testsupport::EngineTest {
public:
    // Where objects wait outside every volume the tests build.
    static inline const Vector3 kAway{-5000, 0, -5000};

protected:
    explicit GameTest(testsupport::EngineOptions options) : EngineTest(WithGameTypes(std::move(options))) {}

    // A new object in the active scene, inactive unless `active`.
    static GameObject& Make(const std::string& name, bool active = true) {
        GameObject& go = NewObject(name);
        go.SetActive(active);
        return go;
    }
    // Something with a unit box collider and a tag, far away.
    static GameObject& Body(const std::string& name, const std::string& tag) {
        GameObject& go = Make(name);
        go.SetTag(tag);
        go.transform().SetPosition(kAway);
        go.AddComponent<BoxCollider>();
        return go;
    }
    // A box trigger of `size` at `position`.
    static GameObject& Volume(const std::string& name, const Vector3& position, const Vector3& size,
                              bool active = true) {
        GameObject& go = Make(name, active);
        go.transform().SetPosition(position);
        Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = size;
        return go;
    }

    // Frames until a physics step has run (more than one frame under a slowed time scale).
    static void StepPhysics() {
        const float before = Time::fixedTime;
        for (int i = 0; i < 200 && Time::fixedTime == before; ++i) Step();
    }
    // From far away to `at`, one physics step each: one enter report (after a leave report if `who`
    // was inside).
    static void EnterAt(GameObject& who, const Vector3& at) {
        Leave(who);
        who.transform().SetPosition(at);
        StepPhysics();
    }
    // The same into the volume's centre.
    static void Enter(GameObject& who, const GameObject& volume) { EnterAt(who, volume.transform().position()); }
    static void Leave(GameObject& who) {
        who.transform().SetPosition(kAway);
        StepPhysics();
    }

    // Makes the active scene a new one named `name`, for the components that ask which scene they are in.
    static void InScene(const std::string& name) {
        World& world = World::Current();
        world.SetActiveScene(world.CreateScene(name, 7));
    }

    // The object of a loaded scene with the id `id`, and its component of type T (either missing fails).
    static GameObject& Obj(std::string_view id) { return testsupport::ObjectById(id); }
    template <class T>
    static T& Get(std::string_view id) {
        return testsupport::ComponentById<T>(id);
    }

    // Opens `content` (written with content.Write) as the game's content folder.
    void OpenContent() {
        std::string error;
        ASSERT_TRUE(Content::Open(content.path(), error)) << error;
    }

    // How many times the animation line "<path> plays <state>" was traced (the fixture keeps the
    // TraceKind::Animation lines).
    int Plays(const std::string& line) const {
        int n = 0;
        for (const auto& [kind, text] : trace) n += kind == TraceKind::Animation && text == line;
        return n;
    }

    // A content folder of the test's own, removed after it.
    testsupport::TempFolder content{"samcity-game"};

private:
    static testsupport::EngineOptions WithGameTypes(testsupport::EngineOptions options) {
        options.registrations.insert(options.registrations.begin(), RegisterGameTypes);
        return options;
    }
};

}  // namespace gametest
