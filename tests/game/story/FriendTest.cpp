// The friend route of the escape level, point by point in both languages, its ending and timing;
// the monster's chase and death; the girl who stops short of her target.
#include "game/story/DianchoWalk.h"
#include "game/story/Follow_Me.h"
#include "game/story/Friend_Trigger.h"
#include "tests/game/GameTestSupport.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace gametest;
using testsupport::ExpectNear;

// The parts are joined by id: "@friend" and the like fill the fields of Friend_Trigger. The
// character and the car wait 100 and 200 units below the route's volume with gravity off, so
// neither touches it until a test moves it there. The ending's timeline and the call start
// inactive, so that their appearance can be seen.
constexpr const char* kEscapeScene = R"json({
  "objects": [
    {"id": "friend", "name": "Friend", "position": [5, 0, 5], "components": [{"type": "Animator"}]},
    {"id": "endTimeline", "name": "End Timeline", "active": false},
    {"id": "character", "name": "Character", "tag": "Animal", "position": [0, -100, 0],
     "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider"}]},
    {"id": "car", "name": "Car", "tag": "Vehicle", "position": [0, -200, 0],
     "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider"}]},
    {"id": "call", "name": "Call", "active": false, "components": [{"type": "Text", "text": "(the scene's call)"}]},
    {"id": "blackBg", "name": "Black", "components": [{"type": "Animator", "states": {"minus BlackBg0": {"length": 1}}}]},
    {"id": "route", "name": "Route", "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
      {"type": "Friend_Trigger", "Friend": "@friend", "EndTimeLine": "@endTimeline", "Character": "@character",
       "FriendSoundTxt": "@call", "BlackBg": "@blackBg", "tiv": 1}]}
  ]})json";

class FriendTest : public GameTest {
protected:
    // Stored values and scene loads are traced because an ending that runs twice leaves the same
    // state as one that runs once; the counts tell them apart.
    FriendTest() : GameTest({.inMemoryPrefs = true, .keep = {TraceKind::Prefs, TraceKind::Scene}, .frameTime = kStepTime}) {}

    void BeforeRun() override {
        // The order gives the scenes their numbers: City is 0, where the ending goes, Menu is 1
        // and Escape is 2.
        content.Write("build.json", R"({"scenes": ["City", "Menu", "Escape"]})");
        content.Write("scenes/City.json", R"({"objects": []})");
        content.Write("scenes/Menu.json", R"({"objects": []})");
        content.Write("scenes/Escape.json", kEscapeScene);
        OpenContent();
    }
    // The escape level with the language stored as `language`, after its first frame.
    void Open(int language) {
        // Stored before the level loads, so the route finds the language however early it reads
        // it.
        Prefs::SetInt("LangTivSave", language);
        ASSERT_TRUE(SceneManager::LoadNow("Escape"));
        Step();
    }
    static Friend_Trigger& Route() { return *Obj("route").GetComponent<Friend_Trigger>(); }
    static Vector3 At(const char* id) { return Obj(id).transform().position(); }
    static bool Running() { return Obj("friend").GetComponent<Animator>()->GetBool("Run"); }
    // `who` comes into the route's volume where it stands now, then leaves it again.
    static void Reach(const char* who) {
        // The route's position is read anew on each call because an entry moves the volume on.
        // Going back down to y -100 ends the contact, so the next call is a new entry. The second
        // step takes 0.02 s, which the times counted from an entry include.
        Obj(who).transform().SetPosition(At("route"));
        Step();
        Obj(who).transform().SetPosition(Vector3(0, -100, 0));
        Step();
    }

    std::vector<std::string>& writes = Traced(TraceKind::Prefs);
    std::vector<std::string>& scenes = Traced(TraceKind::Scene);
};

struct Point4 {
    Vector3 volume, friendAt, friendFacing;
};
// Row n holds what step n + 1 does: the volume goes to its next place on entry, while the friend
// is placed and turned 1.5 s later.
const Point4 kRoute[4] = {
    {{9.52f, 3, 4.46f}, {12.72f, 6.286412f, 9.9208f}, {0, 262.93f, 0}},
    {{27.67f, 4.95f, 26.93f}, {36.65963f, 5.28f, 23.07237f}, {0, 278.163f, 0}},
    {{36.77f, 5.37f, -1.15f}, {37.479f, 13.489f, -4.47f}, {0, 356.65f, 0}},
    {{68.41f, 13.36f, -20.89f}, {84.40411f, 13.3f, -23}, {0, 286, 0}},
};

TEST_F(FriendTest, TheRouteLeadsPointByPointToTheEndingAndTheCity) {
    Open(0);
    // A turn of its own, so that the reset to zero at step 3 can be seen.
    Obj("route").transform().SetEulerAngles(Vector3(0, 40, 0));
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        Reach("character");
        const Point4& p = kRoute[step - 1];
        ExpectNear(At("route"), p.volume);
        EXPECT_TRUE(Running());
        EXPECT_EQ(Route().tiv, step);
        if (step == 3) ExpectNear(Obj("route").transform().eulerAngles(), Vector3(0, 0, 0));
        Seconds(1.44f);  // 1.46 s after the entry
        // tiv still names the step under way, because the delayed part is what raises it; the
        // checks at 1.46 s and 1.52 s enclose the 1.5 s delay.
        EXPECT_EQ(Route().tiv, step);
        EXPECT_TRUE(Running());
        Seconds(0.06f);
        EXPECT_EQ(Route().tiv, step + 1);
        EXPECT_FALSE(Running());
        ExpectNear(At("friend"), p.friendAt);
        ExpectNear(Obj("friend").transform().eulerAngles(), p.friendFacing, 1e-2f);
    }
    // The last entry: the fade, then 2.8 s later the ending, 4.9 s after that the first scene.
    Reach("character");
    EXPECT_EQ(Obj("blackBg").GetComponent<Animator>()->state(), "minus BlackBg0");
    Seconds(2.74f);
    EXPECT_FALSE(Obj("endTimeline").activeSelf());
    Seconds(0.06f);
    EXPECT_TRUE(Obj("endTimeline").activeSelf());
    // Reach left the character at y -100, so this place can only come from the ending.
    ExpectNear(At("character"), {75.72f, 13.625f, -20.638f});
    ExpectNear(Obj("character").transform().eulerAngles(), {0, 163.789f, 0}, 1e-2f);
    ExpectNear(At("friend"), {82.878f, 13.3f, -22.318f});
    EXPECT_EQ(Route().scene_number, 1);
    EXPECT_EQ(CountOf(writes, "set int \"sceneTiv\" = 1"), 1u);
    Seconds(4.82f);  // 7.64 s after the last entry
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Escape");
    Seconds(0.08f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "City");
    EXPECT_TRUE(errors.empty());
}

TEST_F(FriendTest, TheCallIsInTheStoredLanguageAndGoesAfterTwoAndAHalfSeconds) {
    struct Case {
        int language;
        const char* text;
    };
    // 0 and 1 pick a line; 2 has none, so the scene's text stays, but the call is still shown and
    // taken away. Each case loads the level again, which gives a route at its first step.
    for (const Case& c : {Case{0, "Follow me!"}, Case{1, "Следуй за мной!"}, Case{2, "(the scene's call)"}}) {
        SCOPED_TRACE(c.language);
        Open(c.language);
        Reach("character");
        EXPECT_TRUE(Obj("call").activeSelf());
        EXPECT_EQ(Obj("call").GetComponent<Text>()->text(), c.text);
        Seconds(2.44f);
        EXPECT_TRUE(Obj("call").activeSelf());
        Seconds(0.06f);
        EXPECT_FALSE(Obj("call").activeSelf());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(FriendTest, OnlyTheAnimalMovesTheFriendAndAnEarlyReentrySkipsAStep) {
    Open(0);
    Reach("car");
    Seconds(2);
    EXPECT_EQ(Route().tiv, 1);
    EXPECT_FALSE(Running());
    ExpectNear(At("route"), Vector3(0));

    // In again before trans1 has run: step 1 twice, so tiv goes 1 → 3 and step 2 is never shown.
    Reach("character");
    Seconds(0.5f);
    Reach("character");
    // The second entry comes 0.54 s after the first, so its own delay ends at 2.04 s, just before
    // the checks at 2.06 s. Both delayed parts belong to step 1 and put the friend in the same
    // place.
    Seconds(1.5f);
    EXPECT_EQ(Route().tiv, 3);
    ExpectNear(At("friend"), kRoute[0].friendAt);

    // Twice into the last volume within 2.8 s: the ending runs twice and stores "sceneTiv" twice;
    // the first scene change then takes the level, with what it still had scheduled.
    Route().tiv = 5;
    Reach("character");
    Seconds(0.5f);
    Reach("character");
    Seconds(3.5f);
    EXPECT_EQ(CountOf(writes, "set int \"sceneTiv\" = 1"), 2u);
    // A second scene change would fall due 8.24 s after the first entry and the wait runs to 9.06
    // s, so a single load shows that it went with the level.
    Seconds(5);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "City");
    EXPECT_EQ(CountOf(scenes, "load \"City\" (single)"), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FriendTest, TheBoundOperationsResetTheTimeScaleAndLoadTheLevelAgainOrTheMenu) {
    Open(0);
    Time::timeScale = 0.3f;
    // Looked up by name, so the operation must stay registered under it. The scale is checked
    // before the step, which places the reset inside the call; the new scene is checked after it.
    TypeRegistry::Get().Of<Friend_Trigger>().FindOperation("LoseRestart")->call(Route());
    EXPECT_EQ(Time::timeScale, 1);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Escape");
    Time::timeScale = 0.3f;
    // Route() finds the component of the level loaded anew; the one called above went with its
    // scene.
    TypeRegistry::Get().Of<Friend_Trigger>().FindOperation("MainMenu")->call(Route());
    EXPECT_EQ(Time::timeScale, 1);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_TRUE(errors.empty());
}

// The monster and the girl, built in code.
class FollowerTest : public GameTest {
protected:
    FollowerTest() : GameTest({.keep = {TraceKind::Audio}, .frameTime = kStepTime}) {}

    static GameObject& Body(const std::string& name, const std::string& tag, const Vector3& at) {
        GameObject& go = NewObject(name, at);
        go.SetTag(tag);
        go.AddComponent<Rigidbody>()->useGravity = false;
        go.AddComponent<BoxCollider>();
        return go;
    }
    std::vector<std::string>& sounds = Traced(TraceKind::Audio);
};

TEST_F(FollowerTest, TheMonsterWaitsChasesTheNearPlayerWithSpeedSquaredAndDiesOnXlinq) {
    // A body with a solid collider (for the fence) and, on a child, the volume that senses the player.
    GameObject& monster = NewObject("Monster", Vector3(0, 0, 0));
    monster.AddComponent<Rigidbody>()->useGravity = false;
    monster.AddComponent<BoxCollider>();
    GameObject& sense = NewObject("Sense", Vector3(0, 0, 0), &monster);
    sense.AddComponent<BoxCollider>()->isTrigger = true;
    // Reaches 5 units each way: the player at z 40 is outside, Sam at x 3 is inside.
    sense.GetComponent<BoxCollider>()->size = Vector3(10, 10, 10);
    Animator& animator = *monster.AddComponent<Animator>();
    Follow_Me& chase = *monster.AddComponent<Follow_Me>();
    chase.enemy = monster.AddComponent<NavMeshAgent>();
    chase.enemy->speed = 2;
    chase.SFX = Speaker(monster, 1, "Roar");
    chase.Monster_Die = Speaker(monster, 1, "Die");
    GameObject& player = Body("Player Car", "Player", Vector3(0, 0, 40));
    chase.Player = Ref<Transform>(player.transform());
    GameObject& sam = Body("Sam", "dambul", Vector3(3, 0, 0));  // near, but not the one it waits for
    Step(10);
    EXPECT_TRUE(chase.enemy->isStopped);
    ExpectNear(monster.transform().position(), Vector3(0));
    ExpectNear(chase.enemy->destination(), Vector3(0, 0, 40));  // heading set, but stopped
    EXPECT_TRUE(chase.active_xlinq);
    EXPECT_TRUE(sounds.empty());

    // Sam goes before the player comes, so the roar can only be the player's doing.
    sam.transform().SetPosition(Vector3(100, 0, 0));
    player.transform().SetPosition(Vector3(0, 0, 3));
    Step();
    EXPECT_FALSE(chase.enemy->isStopped);
    EXPECT_EQ(sounds, std::vector<std::string>{"Monster plays Roar"});
    player.transform().SetPosition(Vector3(0, 0, 40));
    Step(10);
    // The player is far outside the volume again, and the chase goes on. Ten steps of 0.02 s at
    // speed 2 make about 0.4 units.
    EXPECT_GT(monster.transform().position().z, 0.3f);
    EXPECT_NEAR(animator.GetFloat("Speed"), 4, 1e-3f);  // |v| = 2, squared

    // Into a fence tagged "Xlinq": the death cry, and the monster gone a second later.
    GameObject& fence = NewObject("Fence", monster.transform().position() + Vector3(0, 0, 1.2f));
    fence.SetTag("Xlinq");
    fence.AddComponent<BoxCollider>();
    // A Ref turns false once its object is destroyed, which a plain C++ reference cannot show.
    Ref<GameObject> alive(monster);
    // The roar is already in the list, so back() has an entry to read. The limit of 20 steps ends
    // the loop if the two never meet, and the ASSERT then reports it.
    for (int i = 0; i < 20 && sounds.back() != "Monster plays Die"; ++i) Step();
    ASSERT_EQ(sounds.back(), "Monster plays Die");
    Seconds(0.9f);
    EXPECT_TRUE(alive);
    Seconds(0.2f);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FollowerTest, TheGirlStopsFollowingWithinTwoUnitsBeforeHerAgentArrives) {
    GameObject& girl = NewObject("Girl", Vector3(0, 0, 0));
    Animator& animator = *girl.AddComponent<Animator>();
    DianchoWalk& walk = *girl.AddComponent<DianchoWalk>();
    walk.agent = girl.AddComponent<NavMeshAgent>();
    walk.agent->speed = 1;
    GameObject& target = NewObject("Target", Vector3(0, 0, 10));
    walk.target = Ref<GameObject>(target);
    Step();
    // Nothing assigns the animator: the component has found it on its own object by the first
    // step. Until DiannaWaking the agent gets no path, although the target is set.
    EXPECT_EQ(walk.dianAninator.get(), &animator);
    EXPECT_FALSE(walk.isClicked);
    EXPECT_FALSE(walk.agent->hasPath());

    walk.DiannaWaking();
    EXPECT_TRUE(walk.isClicked);
    target.transform().SetPosition(Vector3(0, 0, 5));  // she follows where the target goes
    // -1 means still walking; her z runs from 0 towards 5, so a real stop is never negative.
    float stoppedAt = -1;
    for (int i = 0; i < 400 && stoppedAt < 0; ++i) {
        Step();
        if (!walk.isClicked) stoppedAt = girl.transform().position().z;
    }
    // The target at z 5 less the two units makes 3; the band around it leaves room for the
    // distance covered in a step or two.
    EXPECT_GT(stoppedAt, 2.9f);
    EXPECT_LT(stoppedAt, 3.05f);
    // The stop clears isClicked but neither the walk flag nor the agent's destination;
    // DiannaWaking2 is what ends the walk animation.
    EXPECT_TRUE(animator.GetBool("Walk&Idle"));
    ExpectNear(walk.agent->destination(), Vector3(0, 0, 5));

    walk.DiannaWaking2();
    EXPECT_EQ(animator.state(), "girl_idle2");
    EXPECT_FALSE(animator.GetBool("Walk&Idle"));
    walk.DiannaDance();
    EXPECT_TRUE(animator.GetBool("Dance"));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
