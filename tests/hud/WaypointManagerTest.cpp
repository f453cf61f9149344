/*
 * Checks the list of waypoint markers on a HUD: how it is read from a scene, how markers are
 * hidden and shown, which manager is the current one and which markers end up on screen. Each test
 * joins a small JSON scene to the world, then works on the manager through
 * WaypointManager::Current or by object name. Hide flags change at once, while the on-screen state
 * and position are worked out in a frame, so a test must run one before reading them.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/SceneSupport.h"

#include "platform/core/FieldPath.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/hud/HudTypes.h"
#include "platform/hud/WaypointManager.h"
#include "platform/rendering/Camera.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace hudtest {
namespace {

using namespace engine;

// Registers the core and HUD types, which lets the scene text name a component such as
// WaypointManager by its type.
class HudTest : public testsupport::EngineTest {
protected:
    HudTest() : EngineTest({.registrations = {RegisterCoreTypes, RegisterHudTypes}}) {}

    // Reads a scene from JSON text and joins it to the world.
    static void Load(const std::string& json) {
        // A failed ASSERT leaves only this function, so the calling test goes on without its
        // scene; the error text is added to the failure.
        std::string error;
        ASSERT_TRUE(testsupport::AttachScene(json, error)) << error;
    }
    // The name must belong to an object that has a manager, as neither lookup is checked before
    // use.
    static WaypointManager& Manager(const std::string& name) {
        GameObject* go = World::Current().Find(name);
        return *go->GetComponent<WaypointManager>();
    }
};

TEST_F(HudTest, SceneMarkersKeepTheirOrderTargetsAndFlags) {
    // Targets refer to the id of an object, not to its name. The third marker has none and must
    // still keep its place in the list.
    Load(R"({ "objects": [
        { "id": "target", "name": "Target" },
        { "id": "checkpoint", "name": "Checkpoint" },
        { "name": "Hud", "components": [ { "type": "WaypointManager",
            "markers": [ { "target": "@target" }, { "target": "@checkpoint", "hide": true }, { "hide": true } ] } ] }
    ] })");
    Ref<WaypointManager> hud = WaypointManager::Current();
    ASSERT_TRUE(hud);
    ASSERT_EQ(hud->markerCount(), 3);
    EXPECT_EQ(hud->Marker(0).target->gameObject().name, "Target");
    EXPECT_EQ(hud->Marker(1).target->gameObject().name, "Checkpoint");
    EXPECT_FALSE(hud->Marker(2).target);
    EXPECT_FALSE(hud->IsHidden(0));
    EXPECT_TRUE(hud->IsHidden(1));

    // Showing clears the flag, hiding sets it; both repeat harmlessly.
    hud->ShowMarker(1);
    hud->ShowMarker(1);
    hud->HideMarker(0);
    EXPECT_FALSE(hud->IsHidden(1));
    EXPECT_TRUE(hud->IsHidden(0));

    // The flag is the reflected record field tools read and compare.
    const std::string text = FormatFieldPath(*hud, "markers");
    EXPECT_EQ(FormatFieldPath(*hud, "markers[0].hide"), "true");
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix. The record has more fields after the flag, which is why the text stops at a
    // comma.
    EXPECT_EQ(text.rfind("[{target: Target, hide: true,", 0), 0u) << text;
    EXPECT_NE(text.find("{target: Checkpoint, hide: false,"), std::string::npos) << text;
}

TEST_F(HudTest, AMarkerOutsideTheListStopsTheCallingOperationWithAnError) {
    // One marker with default values makes 0 the only valid index, so 1, -1 and 3 are all outside.
    Load(R"({ "objects": [ { "name": "Hud", "components": [ { "type": "WaypointManager", "markers": [ {} ] } ] } ] })");
    WaypointManager& hud = Manager("Hud");
    EXPECT_THROW(hud.ShowMarker(1), std::out_of_range);
    EXPECT_THROW(hud.HideMarker(-1), std::out_of_range);
    EXPECT_THROW((void)hud.IsHidden(3), std::out_of_range);

    bool after = false;
    // Guard keeps the exception from reaching the test and turns it into one entry in the error
    // list; the rest of the operation is skipped, so the last assignment is not reached.
    World::Current().Guard(&hud, "Update", [&] {
        hud.HideMarker(0);
        hud.ShowMarker(1);
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_TRUE(hud.IsHidden(0));  // the effect before the fault stays
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("waypoint marker 1 does not exist"), std::string::npos) << errors[0];
}

TEST_F(HudTest, CurrentIsTheLatestLiveManagerAndForgetsTheLastRun) {
    EXPECT_FALSE(WaypointManager::Current());
    Load(R"({ "objects": [
        { "name": "Idle", "active": false, "components": [ { "type": "WaypointManager" } ] },
        { "name": "First", "components": [ { "type": "WaypointManager" } ] },
        { "name": "Second", "components": [ { "type": "WaypointManager" } ] }
    ] })");
    // Idle stands on an inactive object and does not wake. Of the other two, Second wakes last and
    // is therefore current.
    EXPECT_EQ(&WaypointManager::Current()->gameObject(), World::Current().Find("Second"));

    Destroy(*World::Current().Find("Second"));
    // The destroyed object is gone only after a frame, so one runs before the manager is asked for
    // again.
    World::Current().Frame(1.f / 60);
    // No manager woke after it: any live one answers, even on an inactive object.
    ASSERT_TRUE(WaypointManager::Current());
    Destroy(*World::Current().Find("First"));
    World::Current().Frame(1.f / 60);
    ASSERT_TRUE(WaypointManager::Current());
    // With both active managers destroyed, Idle is the last one left.
    EXPECT_EQ(WaypointManager::Current()->gameObject().name, "Idle");

    World::Current().BeginRun();
    EXPECT_FALSE(WaypointManager::Current());
}

TEST_F(HudTest, OnlyShownMarkersOfActiveTargetsInViewAreDrawn) {
    // The five markers cover one case each: in view, hidden, behind the camera, target inactive,
    // and no target. The camera keeps its default place and looks along positive z.
    Load(R"({ "objects": [
        { "name": "Camera", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
        { "id": "ahead", "name": "Ahead", "position": [0, 0, 10] },
        { "id": "behind", "name": "Behind", "position": [0, 0, -10] },
        { "id": "off", "name": "Off", "active": false, "position": [0, 0, 10] },
        { "name": "Hud", "components": [ { "type": "WaypointManager", "markers": [
            { "target": "@ahead" }, { "target": "@ahead", "hide": true }, { "target": "@behind" },
            { "target": "@off" }, {} ] } ] }
    ] })");
    WaypointManager& hud = Manager("Hud");
    World::Current().Frame(1.f / 60);
    const std::vector<bool> drawn = {true, false, false, false, false};
    for (int i = 0; i < hud.markerCount(); ++i) EXPECT_EQ(hud.Marker(i).onScreen, drawn[size_t(i)]) << "marker " << i;
    // A marker's screen position is its target's world position projected by the main camera.
    const Vector3 centre = Camera::main()->WorldToScreenPoint(Vector3(0, 0, 10));
    EXPECT_LT(Distance(hud.Marker(0).screenPosition, centre), 1e-3f);

    // Both markers share one target, so swapping their flags is the only reason for the swapped
    // result. It shows after the next frame.
    hud.HideMarker(0);
    hud.ShowMarker(1);
    World::Current().Frame(1.f / 60);
    EXPECT_FALSE(hud.Marker(0).onScreen);
    EXPECT_TRUE(hud.Marker(1).onScreen);
}

}  // namespace
}  // namespace hudtest
