/*
 * Puts a one-scene game on disk for the story tests and moves colliders through the story's
 * trigger volume. SetUp writes the build list and the scene and opens them; a test then calls
 * Launch, and only after that can story(), hud(), Pos and Enter find their objects. In the scene
 * text "@id" points to another object and "$name" to an asset, and the helpers ask for objects by
 * the same ids, so a changed id must be changed in both places. Enter and Leave each move one
 * object and step the physics, so the trigger reports have arrived when they return.
 */
#pragma once
// Shared fixture of the story tests: a small city scene file with the story component and every
// object it names, written to a temporary content folder and loaded in a fresh application run with
// an in-memory store. Frames are 0.02 s long, so each Step() is exactly one physics step.
#include "game/story/Mission_Script.h"
#include "tests/game/GameTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/hud/WaypointManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace storytest {

using namespace gametest;

// The story target hangs under "Route" at (1000, 10, 1000), so local and world positions differ.
// Sam is far away; the car is a collider of another tag. Marker 0 tracks the target.
constexpr const char* kCityScene = R"({
  "assets": {
    "materials": {
      "Glow": {}, "Asphalt": {"color": [0.2, 0.2, 0.2, 1]}, "GetIn": {"color": [0.5, 0, 0, 1]},
      "Mayt": {"mainTexture": "mayt_day"}, "Houses": {"mainTexture": "houses_day"}
    },
    "textures": ["houses_day", "houses_night", "mayt_day", "mayt_night"],
    "sprites": ["GirlPortrait", "Boy"]
  },
  "objects": [
    {"id": "hud", "name": "HUD", "components": [
      {"type": "WaypointManager", "markers": [{"target": "@target", "hide": true}, {"target": "@balloon"}]}]},
    {"id": "sky", "name": "Sky", "components": [{"type": "SkyController", "timeOfDay": 0.5}]},
    {"id": "story", "name": "Story", "components": [
      {"type": "Mission_Script", "Target": "@target", "DayNight": "@sky",
       "mat": "$Glow", "mat_asphalt": "$Asphalt", "mat_getin": "$GetIn", "mat_mayt": "$Mayt",
       "Music": "@music", "Laser": "@laser", "Laser2": "@laser2", "Dialog": "@dialog", "Txt": "@line",
       "Arrow": "@arrow", "TimeLine_cam": "@timelineCam", "TimeLine_Start": "@timeline", "Lift": "@lift",
       "Mard": "@sam", "Camera": "@introCam", "Odaparik": "@balloon", "GirlFriend": "@girlfriend",
       "MutBac": "@fade", "Jet_Pack": "@jetpack", "Rain": "@rain", "Skip_Button": "@skip",
       "Naxaban_Music": "@introMusic", "Vibro_Sfx": "@vibro", "Car": "@car",
       "texture": "$houses_day", "texture_night": "$houses_night",
       "texture_mayt_cerek": "$mayt_day", "texture_mayt_gisher": "$mayt_night", "my_mat": "$Houses",
       "Mission_Completed": "@completed", "Canvas_Global": "@canvas", "Car_Nver": "@giftCar",
       "Main_Camera": "@mainCamera", "Mutq_Club": "@club", "Selector": "@selector", "Cter": "@cter",
       "Jet_Button": "@jetFly", "girl": "@portrait", "Boy": "$Boy", "newRobots": "@robots", "Nav": "@nav",
       "Racing_Mission_Target": "@race", "BarClub_Target": "@bar", "MissTextRus": "@missRus",
       "MissTextEng": "@missEng", "MissTextFrame": "@missFrame", "Mission_Car": "@missionCar",
       "Crouch": "@crouch", "gameTaskManager": "@tasks", "jetButton": "@jetButton",
       "storeButton": "@storeButton", "garageButton": "@garageButton", "roofObstacles": "@roof",
       "jetButtons": ["@jetLeft", "@jetRight"]}]},
    {"id": "route", "name": "Route", "position": [1000, 10, 1000], "children": [
      {"id": "target", "name": "Target", "position": [5, 0, 5],
       "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}],
       "children": [{"id": "c0", "name": "Ring"}, {"id": "c1", "name": "Coin", "active": false},
                    {"id": "c2", "name": "Flag", "active": false}]}]},
    {"id": "sam", "name": "Sam", "tag": "dambul", "position": [-3000, 0, -3000], "components": [
      {"type": "Rigidbody", "useGravity": false}, {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8},
      {"type": "Animator"}, {"type": "CharacterMotor"}]},
    {"id": "car", "name": "Car", "tag": "Vehicle", "position": [-4000, 0, -4000],
     "components": [{"type": "BoxCollider", "size": [1, 1, 2]}]},
    {"id": "balloon", "name": "Balloon", "position": [0, 300, 0], "components": [{"type": "Animator"}]},
    {"id": "girlfriend", "name": "GirlFriend", "components": [{"type": "Animator"}]},
    {"id": "music", "name": "Music", "active": false},
    {"id": "laser", "name": "Laser"},
    {"id": "laser2", "name": "Laser2"},
    {"id": "arrow", "name": "Arrow", "active": false},
    {"id": "timelineCam", "name": "TimeLineCam", "active": false},
    {"id": "timeline", "name": "TimeLine", "components": [{"type": "PlayableDirector", "duration": 30}]},
    {"id": "introCam", "name": "IntroCam", "components": [{"type": "VirtualCamera", "fieldOfView": 40}]},
    {"id": "lift", "name": "Lift", "components": [{"type": "Animator"}]},
    {"id": "rain", "name": "Rain"},
    {"id": "introMusic", "name": "IntroMusic"},
    {"id": "vibro", "name": "Vibro"},
    {"id": "completed", "name": "MissionCompleted", "active": false},
    {"id": "giftCar", "name": "GiftCar", "active": false},
    {"id": "mainCamera", "name": "MainCamera", "tag": "MainCamera", "rotation": [10, 20, 0], "components": [
      {"type": "Camera"}, {"type": "BlurEffect", "enabled": false}, {"type": "FollowCamera"}, {"type": "CameraBrain"}]},
    {"id": "club", "name": "ClubEntrance", "active": false},
    {"id": "selector", "name": "Selector", "active": false},
    {"id": "cter", "name": "Cter"},
    {"id": "robots", "name": "Robots", "active": false},
    {"id": "nav", "name": "Nav", "active": false},
    {"id": "race", "name": "RaceTarget", "active": false},
    {"id": "bar", "name": "BarClubTarget", "active": false},
    {"id": "missionCar", "name": "MissionCar", "rotation": [0, 45, 0]},
    {"id": "crouch", "name": "Crouch", "active": false},
    {"id": "roof", "name": "RoofObstacles", "active": false},
    {"id": "lampA", "name": "LampA", "tag": "StreetLight", "components": [{"type": "MeshRenderer"}]},
    {"id": "lampB", "name": "LampB", "tag": "StreetLight", "components": [{"type": "MeshRenderer"}]},
    {"id": "jetpack", "name": "JetpackHolder", "components": [
      {"type": "Helicopter", "Door": "@door", "Helic": "@jetRig", "Heliccam": "@jetCam", "Helicsound": "@jetSound",
       "Mard": "@sam", "Mardbuttons": "@footButtons", "Mardcamera": "@mainCamera", "helnel": "@flyButtons",
       "jump": "@jump", "kardinatfiqsich": "@seat", "Samol": "@samol", "EmptyObject": "@empty"}],
     "children": [
       {"id": "door", "name": "Door"}, {"id": "seat", "name": "Seat"},
       {"id": "jetRig", "name": "JetRig", "components": [
         {"type": "Rigidbody", "useGravity": false, "isKinematic": true},
         {"type": "HeliMovementScript", "enabled": false}, {"type": "ElisaScript", "enabled": false}]},
       {"id": "jetCam", "name": "JetCam", "active": false}, {"id": "jetSound", "name": "JetSound", "active": false},
       {"id": "samol", "name": "Samol", "tag": "Player"}, {"id": "empty", "name": "Empty"}]},
    {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"id": "dialog", "name": "DialogBox", "components": [{"type": "Animator"}], "children": [
        {"id": "line", "name": "Line", "components": [{"type": "Text", "text": "scene text"}]},
        {"id": "portrait", "name": "Portrait", "components": [{"type": "Image", "sprite": "$GirlPortrait"}]}]},
      {"id": "fade", "name": "Fade", "components": [{"type": "Animator"}]},
      {"id": "skip", "name": "Skip"},
      {"id": "jetFly", "name": "JetFly", "components": [{"type": "Button", "interactable": false}]},
      {"id": "jetButton", "name": "JetButton"}, {"id": "storeButton", "name": "StoreButton"},
      {"id": "garageButton", "name": "GarageButton"},
      {"id": "footButtons", "name": "FootButtons"}, {"id": "flyButtons", "name": "FlyButtons"},
      {"id": "jump", "name": "Jump"},
      {"id": "jetLeft", "name": "JetLeft", "components": [{"type": "RectTransform", "anchoredPosition": [50, 60]}]},
      {"id": "jetRight", "name": "JetRight", "components": [{"type": "RectTransform", "anchoredPosition": [150, 70]}]},
      {"id": "missFrame", "name": "MissionFrame"},
      {"id": "missRus", "name": "MissionRus", "components": [{"type": "Text"}]},
      {"id": "missEng", "name": "MissionEng", "components": [{"type": "Text"}]},
      {"id": "tasks", "name": "Tasks", "active": false, "components": [
        {"type": "GameTaskManager", "gameTasks": ["@task0", "@task1", "@task2"]}], "children": [
        {"id": "task0", "name": "Task0", "components": [{"type": "Toggle"}, {"type": "Text"},
          {"type": "GameUITask", "toggle": "@task0", "textLabel": "@task0", "textCompleteLabel": "@done0"}],
         "children": [{"id": "done0", "name": "Done0", "active": false}]},
        {"id": "task1", "name": "Task1", "components": [{"type": "Toggle"}, {"type": "Text"},
          {"type": "GameUITask", "toggle": "@task1", "textLabel": "@task1", "textCompleteLabel": "@done1"}],
         "children": [{"id": "done1", "name": "Done1", "active": false}]},
        {"id": "task2", "name": "Task2", "components": [{"type": "Toggle"}, {"type": "Text"},
          {"type": "GameUITask", "toggle": "@task2", "textLabel": "@task2", "textCompleteLabel": "@done2"}],
         "children": [{"id": "done2", "name": "Done2", "active": false}]}]}]}
  ]
})";

// Holds no state of its own: everything lives in the loaded scene, and the static helpers ask for
// it by id on each call. A helper used before Launch() has loaded the city has nothing to find.
class StoryTest : public GameTest {
protected:
    // Saved settings stay in memory, so one test leaves nothing on disk for the next. The frame
    // time must stay equal to kStepTime: with shorter frames a Step() could pass without a physics
    // step, and Enter() would move its object out and back in without the physics seeing it
    // outside.
    StoryTest() : GameTest({.inMemoryPrefs = true, .frameTime = kStepTime}) {}

    // Prepares the content but does not load the scene, which leaves a test room to store
    // preferences before Launch() runs the story's Start.
    void SetUp() override {
        GameTest::SetUp();
        // The name "City" has to agree in three places: this list, the file name under scenes/ and
        // the LoadNow call in Launch().
        content.Write("build.json", R"({"scenes": ["City"]})");
        content.Write("scenes/City.json", kCityScene);
        // Comes after both writes, so that the scene list and the scene are already there when the
        // content is opened.
        OpenContent();
    }

    // Loads the city and runs its first frame (the story resumes in Start).
    void Launch() {
        // A failed load skips the first frame, but ASSERT_TRUE returns only from Launch() itself.
        // The calling test goes on unless it checks HasFatalFailure() or wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(SceneManager::LoadNow("City"));
        Step();
    }

    // Takes the object's id, not its name: the id is "story" while the object is named "Story".
    static Mission_Script& story() { return Get<Mission_Script>("story"); }
    static WaypointManager& hud() { return Get<WaypointManager>("hud"); }
    // World position. For the freshly loaded "target" this is (1005, 10, 1005): its own (5, 0, 5)
    // added to the (1000, 10, 1000) of its parent, which is not turned or scaled.
    static Vector3 Pos(std::string_view id) { return Obj(id).transform().position(); }
    // Position relative to the parent, so (5, 0, 5) for the same "target". For an object at the
    // top of the scene, such as "sam", it equals Pos().
    static Vector3 LocalPos(std::string_view id) { return Obj(id).transform().localPosition(); }

    // Moves the collider of `who` out of the target's volume, then into its centre, one physics step
    // each: one enter report (and a leave report if it was inside).
    static void Enter(GameObject& who) {
        // Going out first gives a fresh entry even when the object is already inside, where
        // setting it to the centre again would change nothing. It also means that Enter() takes
        // two frames, 0.04 s, which a test that counts time has to include.
        Leave(who);
        // Read after the step in Leave(), so a target that the story has moved in the meantime is
        // met where it stands now. The box has no offset in the scene, so the object's position is
        // also the centre of the volume.
        who.transform().SetPosition(Obj("target").transform().position());
        Step();
    }
    static void Leave(GameObject& who) {
        // The place where the scene puts Sam, 4005 units from the target's first position along
        // both x and z. Any object passed in ends up here, so the car does not return to its own
        // start at (-4000, 0, -4000).
        who.transform().SetPosition(Vector3(-3000, 0, -3000));
        // Lets the physics see the object outside. Without this step Enter() would overwrite the
        // position at once, and an object that was inside would count as never having left.
        Step();
    }
    // Sam, tagged "dambul", is the default; pass "car" for a collider tagged "Vehicle".
    static void Enter(std::string_view id = "sam") { Enter(Obj(id)); }
    // May be called for an object that is already outside: one step passes and no leave report
    // comes.
    static void Leave(std::string_view id = "sam") { Leave(Obj(id)); }
};

}  // namespace storytest
