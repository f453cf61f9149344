/*
 * Plays the city story by bringing Sam into the trigger volume "target" again and again and
 * checking what each entry changes: the step counter tiv, the latch bul, the line of dialog, the
 * objects shown and the next place of the target. The step and the language come from the stored
 * values "TivSave" and "LangTivSave", so a test that resumes has to store them before Launch.
 * Tests that go through a table begin a new run for each row, since world and story carry state
 * from one launch to the next. Further tests call the story's operations directly, or set the time
 * of day and watch materials and lamps.
 */
#include "StoryTestSupport.h"

#include "game/framework/GameUITask.h"

#include "platform/animation/Animator.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/core/TypeDesc.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/rendering/BlurEffect.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/sky/SkyController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vcam/VirtualCamera.h"

namespace storytest {
namespace {

using Game::Scripts::Gameplay::UI::GameUITask;

// Expected on a fresh start and also after a resume that has no set-up, because the opening line
// is then left standing.
constexpr const char* kOpeningEnglish =
    "Sam go corporate get a mini jetpack But be careful. It is strictly controlled there";

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
    // Returns a result instead of asserting here, so that a failure is reported at the caller's
    // line with both values in it.
    if (detail::EqualScalar(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << detail::FormatScalar(actual) << " is not " << detail::FormatScalar(expected);
}
::testing::AssertionResult SameTurn(const Quaternion& actual, const Vector3& euler) {
    // Compares the rotations themselves, because one turn has several sets of angles: 358.6 and
    // -1.4 degrees about an axis are the same.
    if (detail::EqualScalar(actual, Euler(euler))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << detail::FormatScalar(EulerAngles(actual)) << " is not the turn "
                                         << detail::FormatScalar(euler);
}

// The helpers from here on use the found object without a null check, so the id has to exist in
// the loaded scene. They look it up on each call and therefore stay valid after a reload.
std::string Line() { return SceneManager::FindById("line")->GetComponent<Text>()->text(); }
bool Active(std::string_view id) { return SceneManager::FindById(id)->activeSelf(); }
std::string State(std::string_view id) { return SceneManager::FindById(id)->GetComponent<Animator>()->state(); }
Vector3 BoxSize() { return SceneManager::FindById("target")->GetComponent<BoxCollider>()->size; }
std::string ParentOf(std::string_view id) {
    Transform* p = SceneManager::FindById(id)->transform().parent();
    // Gives the parent's name, not its id: the object with id "balloon" is reported as "Balloon".
    return p ? p->gameObject().name : "none";
}
bool TaskDone(std::string_view id) { return SceneManager::FindById(id)->GetComponent<GameUITask>()->IsComplete; }
Vector2 Anchored(std::string_view id) { return SceneManager::FindById(id)->GetComponent<RectTransform>()->anchoredPosition; }
// -1 stands for a missing key, which keeps it apart from a stored step 0.
int Stored() { return Prefs::GetInt("TivSave", -1); }

// ---- the first chapter, steps 0..8 ----------------------------------------------------------------

TEST_F(StoryTest, AFreshStartBeginsAtStepZeroWithTheTaskListAndWithoutTheLaterButtons) {
    Launch();
    EXPECT_EQ(story().tiv, 0);
    EXPECT_FALSE(story().bul);
    EXPECT_EQ(Line(), kOpeningEnglish);
    EXPECT_EQ(State("dialog"), "");  // the opening line is set without playing the dialog box
    EXPECT_TRUE(hud().IsHidden(1));
    EXPECT_TRUE(hud().IsHidden(0));
    EXPECT_TRUE(Active("tasks"));
    EXPECT_FALSE(Active("jetButton"));
    EXPECT_FALSE(Active("storeButton"));
    EXPECT_FALSE(Active("garageButton"));
    EXPECT_FALSE(Get<MeshRenderer>("lampA").enabled());
    EXPECT_FALSE(Get<MeshRenderer>("lampB").enabled());
    // Starting alone stores nothing, so a player who leaves before the first save begins afresh.
    EXPECT_FALSE(Prefs::HasKey("TivSave"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StoryTest, TheFirstChapterRunsStepByStepToTheClubEntrance) {
    Launch();

    Enter();  // step 0
    EXPECT_EQ(story().tiv, 1);
    // The entry sets the latch, and yet the next Enter advances: by then Sam's leave must have
    // cleared it.
    EXPECT_TRUE(story().bul);
    EXPECT_EQ(State("dialog"), "Dialog_Talk");
    EXPECT_EQ(Line(), "Turn off laser protection");
    EXPECT_TRUE(TaskDone("task0"));
    EXPECT_FALSE(TaskDone("task1"));
    EXPECT_TRUE(Active("arrow"));
    EXPECT_TRUE(Near(Pos("arrow"), {1334.56f, 12.62f, 1189.6f}));
    EXPECT_TRUE(SameTurn(Obj("arrow").transform().rotation(), {-180, 106.42f, -67.45999f}));
    // The target is checked relative to its parent and the arrow in world space, so the two sets
    // of numbers cannot be compared directly.
    EXPECT_TRUE(Near(LocalPos("target"), {99.64f, 7.2f, 102.37f}));
    EXPECT_TRUE(Active("music"));
    EXPECT_FALSE(hud().IsHidden(0));

    Enter();  // step 1
    EXPECT_EQ(story().tiv, 2);
    EXPECT_EQ(Line(), "Laser turned off, you can go ahead");
    EXPECT_TRUE(Active("timelineCam"));
    EXPECT_FALSE(Active("laser"));
    EXPECT_TRUE(Near(LocalPos("target"), {125.9f, 7.14f, 80.76f}));

    Enter();  // step 2
    EXPECT_EQ(story().tiv, 3);
    EXPECT_TRUE(TaskDone("task1"));
    EXPECT_TRUE(story()._isFirstTimeEquipJet);
    EXPECT_TRUE(Active("roof"));
    EXPECT_EQ(Line(), "Sam, get in the elevator. Get the jet pack.");
    EXPECT_FALSE(Active("laser2"));
    EXPECT_TRUE(Near(LocalPos("target"), {136.95f, 7.2f, 77.61f}));
    EXPECT_TRUE(Near(Pos("arrow"), {1362.03f, 19.615f, 1160.954f}));
    EXPECT_TRUE(SameTurn(Obj("arrow").transform().rotation(), {-180, 15.52f, 0}));

    Enter();  // step 3
    EXPECT_EQ(story().tiv, 4);
    EXPECT_TRUE(TaskDone("task2"));
    EXPECT_FALSE(Active("missFrame"));
    EXPECT_EQ(Line(), "Sam, I'm in a hot air balloon, pick me up.");
    EXPECT_TRUE(Near(LocalPos("target"), {124.64f, 33.12f, 109.22f}));
    EXPECT_EQ(State("lift"), "Dur");

    Enter();  // step 4: the target rides on the balloon
    EXPECT_EQ(story().tiv, 5);
    // With its Animator off, the balloon is not animated away from the place this step gives it.
    // The target becomes its child, so from now on it moves with the balloon.
    EXPECT_FALSE(Get<Animator>("balloon").enabled());
    EXPECT_EQ(ParentOf("target"), "Balloon");
    EXPECT_TRUE(Near(Pos("balloon"), {853, 108, 1676}));
    EXPECT_TRUE(Near(Pos("target"), {865.93f, 108, 1673.2f}));
    EXPECT_TRUE(Near(BoxSize(), {6.52f, 4.74f, 6.18f}));
    EXPECT_EQ(Line(), "Sam, I'm in a hot air balloon, pick me up.");  // no line of its own

    Enter();  // step 5, and Girl_Friend a second later
    EXPECT_EQ(story().tiv, 6);
    EXPECT_EQ(State("fade"), "Mtecucich 0");
    // A little more than the one-second delay, so the delayed part has run before its results are
    // checked.
    Seconds(1.1f);
    EXPECT_EQ(State("girlfriend"), "Flying");
    EXPECT_EQ(ParentOf("girlfriend"), "Sam");
    EXPECT_TRUE(Near(LocalPos("girlfriend"), {-0.103f, -0.367f, 0.078f}));
    EXPECT_TRUE(SameTurn(Obj("girlfriend").transform().localRotation(), {1.8f, 358.6f, -10.28f}));
    // Taken off the balloon again, which is why the target is checked in world space from here on.
    EXPECT_EQ(ParentOf("target"), "none");
    EXPECT_TRUE(Near(Pos("target"), {167.81f, 20.93f, 1124.75f}));
    EXPECT_EQ(Line(), "Take me Home");

    Enter();  // step 6, and Mission_Avart a second later
    EXPECT_EQ(story().tiv, 7);
    EXPECT_EQ(Stored(), 7);
    // The zero fills up a Vector3, so that Near can serve for two-dimensional positions as well.
    EXPECT_TRUE(Near({Anchored("jetLeft"), 0}, {-308, 60, 0}));
    EXPECT_TRUE(Near({Anchored("jetRight"), 0}, {-308, 70, 0}));
    // Step 6 has already stored 7, so the key is removed first: a 7 found afterwards can only have
    // been written by Mission_Avart.
    Prefs::DeleteKey("TivSave");
    Seconds(1.1f);
    // Mission_Avart closes the chapter without counting as a step; the next entry is what moves
    // tiv on to 8.
    EXPECT_EQ(story().tiv, 7);
    EXPECT_EQ(Stored(), 7);  // written again by the end of the chapter
    EXPECT_EQ(Line(), "Take your gift");
    EXPECT_TRUE(Active("completed"));
    EXPECT_FALSE(Get<Canvas>("canvas").enabled());
    EXPECT_TRUE(Get<BlurEffect>("mainCamera").enabled());
    EXPECT_TRUE(SameTurn(Obj("mainCamera").transform().rotation(), {0, 0, 0}));
    EXPECT_TRUE(Get<Button>("jetFly").interactable);
    for (const char* id : {"selector", "giftCar", "jetButton", "garageButton", "storeButton", "crouch"})
        EXPECT_TRUE(Active(id)) << id;
    for (const char* id : {"girlfriend", "timeline", "rain", "introMusic", "vibro", "skip", "missFrame"})
        EXPECT_FALSE(Active(id)) << id;
    EXPECT_TRUE(Near(Pos("cter"), {160.56f, 22.07f, 1163.11f}));
    EXPECT_TRUE(Near(Pos("sam"), {175.09f, 19, 1138.14f}));
    EXPECT_EQ(ParentOf("girlfriend"), "none");
    EXPECT_TRUE(Near(Pos("target"), {1029.918f, 19.87729f, 1808.795f}));
    EXPECT_TRUE(Near(BoxSize(), {0.76f, 1, 1}));
    EXPECT_TRUE(Near(Pos("car"), {1037.62f, 18.7f, 1805.29f}));
    EXPECT_FALSE(Get<Text>("missRus").enabled());
    EXPECT_FALSE(Get<Text>("missEng").enabled());
    EXPECT_EQ(ParentOf("sam"), "none");  // Sam is back on foot

    Obj("car").transform().SetPosition({-4000, 0, -4000});  // out of the way of the next targets
    Enter();  // step 7
    EXPECT_EQ(story().tiv, 8);
    EXPECT_EQ(Stored(), 8);
    EXPECT_TRUE(Near(Pos("target"), {267.27f, 19.87729f, 1019.26f}));
    EXPECT_TRUE(Active("race"));
    EXPECT_TRUE(Active("dialog"));
    EXPECT_EQ(Line(), "Take the green car and Go To Circuit Racing");

    Enter();  // step 8
    EXPECT_EQ(story().tiv, 9);
    EXPECT_EQ(Stored(), 9);
    // The arrow, the marker and the target all go, so there is no volume left to enter at tiv 9.
    // Club_Mission_Trans, tested further down, sets tiv to 10.
    EXPECT_FALSE(Active("arrow"));
    EXPECT_TRUE(Active("club"));
    EXPECT_TRUE(hud().IsHidden(0));
    EXPECT_FALSE(Active("target"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StoryTest, TheLatchHoldsUntilSamLeavesAndOtherCollidersOnlyShowTheMarker) {
    Launch();
    GameObject& fist = *GameObject::Create("Fist");
    // The same tag as Sam's, so the story takes this collider for him. It is parked far off until
    // Enter brings it in.
    fist.SetTag("dambul");
    fist.AddComponent<BoxCollider>()->size = Vector3(0.2f);
    fist.transform().SetPosition({-5000, 0, -5000});

    Enter("car");  // another tag: the marker shows, the story stays
    EXPECT_FALSE(hud().IsHidden(0));
    EXPECT_EQ(story().tiv, 0);
    Leave("car");

    Enter();  // step 0 moves the target; Sam follows it at once, so he never leaves
    ASSERT_EQ(story().tiv, 1);
    // Moved before the next step, so that no frame sees Sam outside the volume and the latch of
    // step 0 stays set.
    Obj("sam").transform().SetPosition(Pos("target"));
    Step();
    Enter(fist);  // a second collider of Sam enters before his leave
    EXPECT_EQ(story().tiv, 1);
    EXPECT_TRUE(story().bul);

    Leave("sam");  // the leave clears the latch...
    EXPECT_FALSE(story().bul);
    // tiv reaches 2 here, where the same collider changed nothing while the latch was set: the
    // latch decides, not which collider enters.
    Enter(fist);  // ...and the next entry advances again
    EXPECT_EQ(story().tiv, 2);
}

// ---- the route of steps 13..24 ------------------------------------------------------------------

TEST_F(StoryTest, OnTheRouteEveryEntryAdvancesOneStepWithoutTheLatch) {
    Prefs::SetInt("TivSave", 12);
    Launch();
    // The set-up for a stored 12 already moves on to 13, so the first entry below runs step 13.
    ASSERT_EQ(story().tiv, 13);

    struct Expect {
        int tiv;
        Vector3 local;
        float yaw;
    };
    // Each row gives tiv after the entry, so the step that was run is one less: the first row
    // belongs to step 13. The place is relative to the parent "Route", and the turn is about the y
    // axis alone.
    const Expect route[] = {
        {14, {-266.5765f, 106, 952.2732f}, -100.734f}, {15, {-422.9224f, 133.8f, 304.4382f}, -77.401f},
        {16, {-694.86835f, 133.8f, 8.128296f}, -64.09f}, {17, {-707.8f, 182, -389.4f}, -135.235f},
        {18, {-191.77f, 175.46f, -807.84f}, -135.235f}, {19, {-27.6f, 182.24f, -815.7f}, -135.235f},
        {20, {-65.42f, 7.09f, -13.82f}, -135.235f}, {21, {-318.78f, 7.2f, 955.93f}, -135.235f},
        {22, {-382.5f, 7.2f, 1057.8f}, -135.235f}, {23, {-178.02f, 7.2f, 724.5f}, -135.235f},
        {24, {-932.09f, 7.2f, 1245.99f}, -135.235f}, {25, {-644.83f, 7.2f, 492.02f}, -135.235f},
    };
    for (const Expect& e : route) {
        Enter();
        ASSERT_EQ(story().tiv, e.tiv);
        // Still clear after an entry, unlike in the first chapter, so a second report of the same
        // entry would count as another step.
        EXPECT_FALSE(story().bul);
        EXPECT_EQ(ParentOf("target"), "Route");
        EXPECT_TRUE(Near(LocalPos("target"), e.local)) << "step " << e.tiv - 1;
        EXPECT_TRUE(SameTurn(Obj("target").transform().localRotation(), {0, e.yaw, 0})) << "step " << e.tiv - 1;
        // Steps with an effect beyond moving and turning the target have a case here; for the
        // others, such as tiv 15 to 17, the checks above are the whole expectation.
        switch (e.tiv) {
            case 14:
                EXPECT_TRUE(Active("c0"));
                EXPECT_FALSE(Active("c1"));
                EXPECT_FALSE(Active("c2"));
                EXPECT_TRUE(Near(BoxSize(), {1, 18.8f, 18.2f}));
                EXPECT_TRUE(Active("nav"));
                break;
            // Step 17 undoes step 13: c0 goes and c1 and c2 come, and the box shrinks from 18.8
            // high to 1.
            case 18:
                EXPECT_FALSE(Active("c0"));
                EXPECT_TRUE(Active("c1"));
                EXPECT_TRUE(Active("c2"));
                EXPECT_TRUE(Near(BoxSize(), {1.66f, 1, 1.31f}));
                break;
            case 19: EXPECT_EQ(Line(), "Sam, Collect all the money"); break;
            case 20: EXPECT_EQ(Line(), "Well done, Sam. We'll see you around..."); break;
            case 21:
                EXPECT_EQ(Get<Image>("portrait").sprite->name, "Boy");
                EXPECT_TRUE(Active("robots"));
                EXPECT_FALSE(Active("nav"));
                EXPECT_EQ(Line(), "Hi Sam, please come to the factory, the evil robots have gathered there again.");
                break;
            case 22: EXPECT_EQ(Line(), "Blow up the evil robots and take the car, I give you a gift."); break;
            case 23:
                EXPECT_EQ(Line(), "Park your car in the garage, your gift");
                EXPECT_EQ(Stored(), 23);
                break;
            case 24:
                EXPECT_EQ(Line(), "Choose any car, go and participate in the championship for a time.");
                // Step 23 does not store its progress, so 23 stays. A restart at tiv 24 therefore
                // resumes at 23 and runs that step again.
                EXPECT_EQ(Stored(), 23);
                break;
            case 25:
                EXPECT_EQ(Stored(), 25);
                EXPECT_TRUE(hud().IsHidden(0));
                EXPECT_EQ(Line(),
                          "Sam, dude, go to the time trials with the icons I mentioned on the map and earn a lot of "
                          "money.");
                break;
        }
    }
    Enter();  // the end of the story: nothing moves on, not even the marker
    EXPECT_EQ(story().tiv, 25);
    EXPECT_TRUE(hud().IsHidden(0));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// ---- resuming the story -------------------------------------------------------------------------

struct ResumeCase {
    int stored;
    int tiv;          // tiv after the resume
    int storedAfter;  // "TivSave" after the resume
    // Set for the stored steps 7 to 9: the first entry after such a resume is held back, and it
    // takes a leave before the story moves on.
    bool bul;
    bool boy;         // the portrait is the boy's
    const char* line;
    // Whether the dialog object is active after the resume, whatever line it holds.
    bool dialogBox;
};

TEST_F(StoryTest, EachStoredStepResumesItsEpisode) {
    const char* green = "Take the green car and Go To Circuit Racing";
    // Stored 8 and 9 both fall back to 7, and the store is rewritten to match. 12 and 21 go one
    // step ahead in tiv but keep their stored value, so another restart repeats the same set-up. 5
    // and 99 lie on either side of the range that has set-ups.
    const ResumeCase cases[] = {
        {5, 5, 5, false, false, kOpeningEnglish, true},  // no set-up: the opening line stays
        {7, 7, 7, true, false, green, false},
        {8, 7, 7, true, false, green, false},
        {9, 7, 7, true, false, green, false},
        {10, 10, 10, false, false, "Go To Night Club", true},
        {11, 11, 11, false, false,
         "Sam, go to the cafe at the top of the building, where the evil robots have again surrounded.", true},
        {12, 13, 12, false, false, "Sam, go to the target I mentioned. There's a new job out there", true},
        {21, 22, 21, false, true,
         "Hi Sam, please come to the factory, the evil robots have gathered there again.", true},
        {23, 23, 23, false, true, "Choose any car, go and participate in the championship for a time.", true},
        {25, 25, 25, false, true,
         "Sam, dude, go to the time trials with the icons I mentioned on the map and earn a lot of money.", true},
        {99, 99, 99, false, false, kOpeningEnglish, true},
    };
    for (const ResumeCase& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        // The order matters: a new run first, then the old values cleared, then the step stored,
        // and only then the launch that reads it.
        World::Current().BeginRun();
        Prefs::DeleteAll();
        Prefs::SetInt("TivSave", c.stored);
        Launch();
        EXPECT_EQ(story().tiv, c.tiv);
        EXPECT_EQ(Stored(), c.storedAfter);
        EXPECT_EQ(story().bul, c.bul);
        EXPECT_EQ(Get<Image>("portrait").sprite->name, c.boy ? "Boy" : "GirlPortrait");
        EXPECT_EQ(Line(), c.line);
        EXPECT_EQ(Active("dialog"), c.dialogBox);
        // The task list belongs to the first chapter and the jetpack button to what follows, so
        // for any stored step exactly one of the two is active.
        EXPECT_EQ(Active("tasks"), c.stored <= 6);
        EXPECT_EQ(Active("jetButton"), c.stored > 6);

        const bool setUp = c.stored >= 7 && c.stored <= 25 && c.stored != 99;
        // 5 and 99 stop here, because the checks below describe what a set-up leaves behind.
        if (!setUp) continue;
        // What every set-up leaves behind: the opening chapter closed, the cars in place.
        for (const char* id : {"girlfriend", "timeline", "rain", "introMusic", "vibro", "skip", "arrow", "race"})
            EXPECT_FALSE(Active(id)) << id;
        for (const char* id : {"club", "crouch", "selector", "giftCar"}) EXPECT_TRUE(Active(id)) << id;
        EXPECT_TRUE(Near(Pos("car"), {1037.62f, 18.7f, 1805.29f}));
        EXPECT_TRUE(Near(Pos("giftCar"), {145.54f, 18.33f, 1149.79f}));
        EXPECT_TRUE(Near(Pos("cter"), {160.56f, 22.07f, 1163.11f}));
        EXPECT_NEAR(Get<SkyController>("sky").skyTime(), 2.28f, 1e-4f);
        EXPECT_EQ(Get<Animator>("sam").state(), "Grounded");
        EXPECT_FALSE(Get<Text>("missRus").enabled());
        EXPECT_EQ(story().mat_asphalt->color, Colors::white);
        EXPECT_EQ(story().mat_getin->color, Colors::white);
        EXPECT_FALSE(hud().IsHidden(0));
        // Objects build up along the story: the bar is there from step 10 on and the robots from
        // step 21 on, so a later resume has to bring back the earlier ones too.
        EXPECT_EQ(Active("bar"), c.stored >= 10);
        EXPECT_EQ(Active("robots"), c.stored >= 21);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(StoryTest, ResumedEpisodesPlaceTheirTargetsAndCars) {
    struct Place {
        int stored;
        const char* id;
        // True if the position is relative to the parent, false if it is in world space.
        bool local;
        Vector3 position;
    };
    const Place places[] = {
        {9, "target", false, {1029.918f, 19.87729f, 1808.795f}},
        {9, "sam", false, {172.09f, 17.82455f, 1138.14f}},
        {10, "target", false, {836.0779f, 19.97729f, 1525.345f}},
        {10, "sam", false, {1204.68f, 17.82455f, 1116.4f}},
        {11, "target", true, {-127.7f, 7.2f, 624.38f}},
        {12, "target", true, {-279.2f, 7.32f, 1190}},
        {21, "target", true, {-318.78f, 7.2f, 955.93f}},
        {23, "target", true, {-932.09f, 7.2f, 1245.99f}},
        {23, "missionCar", false, {1056.01f, 18.64f, 1805.53f}},
        {25, "target", true, {-644.83f, 7.2f, 492.02f}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE("stored " + std::to_string(p.stored) + ", " + p.id);
        World::Current().BeginRun();
        // Overwrites the step of the row before, so no clearing of the stored values is needed
        // here.
        Prefs::SetInt("TivSave", p.stored);
        Launch();
        EXPECT_TRUE(Near(p.local ? LocalPos(p.id) : Pos(p.id), p.position));
        if (p.stored == 23) {
            EXPECT_TRUE(SameTurn(Obj("missionCar").transform().localRotation(), {0, 0, 0}));
        }
    }
}

TEST_F(StoryTest, TheFirstEntryAfterAResumeFollowsTheResumedStep) {
    struct Case {
        int stored;
        int afterFirst;   // tiv after the first entry
        int afterSecond;  // tiv after leaving and entering again
        const char* secondLine;
    };
    // The resume and the entries add up. Stored 21 starts at tiv 22, so two entries give 23 and
    // 24. Stored 9 starts at 7 with the latch set, so the first entry leaves 7 and the second
    // gives 8.
    const Case cases[] = {
        {9, 7, 8, "Take the green car and Go To Circuit Racing"},        // the latch holds the first entry
        {21, 23, 24, "Choose any car, go and participate in the championship for a time."},  // 22 skips 21's line
        {23, 24, 25, nullptr},                                            // 23 runs again on the spot
        {25, 25, 25, nullptr},                                            // the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        World::Current().BeginRun();
        Prefs::SetInt("TivSave", c.stored);
        Launch();
        // Taken after the launch, when the set-up has placed the target. For stored 23 this is
        // already where step 23 puts it, so running that step moves nothing.
        const Vector3 before = Pos("target");
        Enter();
        EXPECT_EQ(story().tiv, c.afterFirst);
        if (c.stored == 23) {
            EXPECT_TRUE(Near(Pos("target"), before));
            EXPECT_EQ(Line(), "Choose any car, go and participate in the championship for a time.");
        }
        // Counts as a new entry even where the target has not moved, as for stored 23; for stored
        // 9 the leave before it is what clears the latch.
        Enter();
        EXPECT_EQ(story().tiv, c.afterSecond);
        if (c.secondLine) {
            EXPECT_EQ(Line(), c.secondLine);
        }
    }
    EXPECT_FALSE(hud().IsHidden(0));  // the end leaves the marker the last resume showed
}

// ---- languages ------------------------------------------------------------------------------------

TEST_F(StoryTest, LinesFollowTheStoredLanguageAndOtherValuesLeaveTheText) {
    struct Case {
        int language;
        const char* opening;
        const char* step0;
    };
    // Language 2 has no lines, so the text from the scene survives both the opening and step 0,
    // while tiv still advances. The value is kept as stored, not brought into range.
    const Case cases[] = {
        {0, kOpeningEnglish, "Turn off laser protection"},
        {1, "Сэм пойди на корпоратив, возьми мини-джетпак Но будь осторожен.Там это строго контролируется",
         "Выключи лазерную защиту"},
        {2, "scene text", "scene text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        World::Current().BeginRun();
        Prefs::SetInt("LangTivSave", c.language);
        Launch();
        EXPECT_EQ(story().tivLang, c.language);
        EXPECT_EQ(Line(), c.opening);
        Enter();
        EXPECT_EQ(story().tiv, 1);
        EXPECT_EQ(Line(), c.step0);
    }
    // The gift line has one form for every language.
    story().Mission_Avart();
    EXPECT_EQ(Line(), "Take your gift");
}

// ---- small operations -----------------------------------------------------------------------------

TEST_F(StoryTest, OnlyTheFirstJetpackBoardingAfterStepTwoClearsTheRoof) {
    Launch();
    story().FirstTimeEquipJet();  // before step 2: the flag is clear
    // Still at the scene's own x of 50: with the flag clear the call does nothing.
    EXPECT_TRUE(Near({Anchored("jetLeft"), 0}, {50, 60, 0}));

    Enter();
    Enter();
    Enter();  // steps 0..2
    ASSERT_TRUE(story()._isFirstTimeEquipJet);
    ASSERT_TRUE(Active("roof"));
    story().FirstTimeEquipJet();
    EXPECT_FALSE(story()._isFirstTimeEquipJet);
    EXPECT_FALSE(Active("roof"));
    // Both jetpack buttons move to x 1000 and keep their own heights of 60 and 70. Step 6 is what
    // later brings them to x -308.
    EXPECT_TRUE(Near({Anchored("jetLeft"), 0}, {1000, 60, 0}));
    EXPECT_TRUE(Near({Anchored("jetRight"), 0}, {1000, 70, 0}));

    // The results of the first call are undone by hand, since a second clearing of the roof would
    // otherwise leave no trace.
    Obj("roof").SetActive(true);
    Get<RectTransform>("jetLeft").anchoredPosition = {5, 6};
    story().FirstTimeEquipJet();  // a later boarding changes nothing
    EXPECT_TRUE(Active("roof"));
    EXPECT_TRUE(Near({Anchored("jetLeft"), 0}, {5, 6, 0}));
}

TEST_F(StoryTest, ClubTransitionMovesAnyStepToTheNightClub) {
    Launch();
    // Called at step 0 on purpose: the jump neither needs nor checks the steps before it.
    story().Club_Mission_Trans();  // at step 0
    EXPECT_EQ(story().tiv, 10);
    // The latch is set along with the new step, so an entry counts only after a leave.
    EXPECT_TRUE(story().bul);
    EXPECT_EQ(Stored(), 10);
    EXPECT_TRUE(Active("target"));
    EXPECT_TRUE(Near(Pos("target"), {836.0779f, 19.97729f, 1525.345f}));
    EXPECT_EQ(Line(), "Go To Night Club");
    EXPECT_EQ(State("dialog"), "Dialog_Talk");
    EXPECT_FALSE(hud().IsHidden(0));

    // A restart of the scene resumes there.
    story().RestartCurrentScene();
    // Gives the reload and the start of the new story time to run. story() then finds the new
    // component, which has read the stored 10.
    Step(2);
    EXPECT_EQ(story().tiv, 10);
    EXPECT_TRUE(Active("bar"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StoryTest, SkippingTheCutSceneAndFixingThePlayerPosition) {
    Launch();
    story().Skip_Start_Time_Line();
    EXPECT_EQ(Get<Animator>("sam").state(), "Grounded");
    // The cut scene is not stopped but moved on to its 24th second.
    EXPECT_FLOAT_EQ(Get<PlayableDirector>("timeline").time(), 24);
    EXPECT_FLOAT_EQ(Get<VirtualCamera>("introCam").fieldOfView, 60);
    EXPECT_TRUE(Active("missFrame"));

    story().Character_Posit_Fix();
    // A fixed place in world space, which does not depend on where Sam stood.
    EXPECT_TRUE(Near(Pos("sam"), {1203.228f, 17.82455f, 1085.946f}));
}

// ---- day and night --------------------------------------------------------------------------------

TEST_F(StoryTest, TheTimeOfDayPicksTheLookAndTheSmallHoursKeepTheLastOne) {
    Launch();
    Material& glow = *story().mat;
    // Asks for the whole look at once: emission, metallic value, both textures and both lamps. A
    // look applied in part is neither night nor day, which is why day is spelled out and not
    // written as the opposite of night.
    auto night = [&] {
        return glow.IsKeywordEnabled("_EMISSION") && glow.GetFloat("_Metallic") == 1 &&
               story().my_mat->mainTexture->name == "houses_night" &&
               story().mat_mayt->mainTexture->name == "mayt_night" && Get<MeshRenderer>("lampA").enabled() &&
               Get<MeshRenderer>("lampB").enabled();
    };
    auto day = [&] {
        return !glow.IsKeywordEnabled("_EMISSION") && glow.GetFloat("_Metallic") == 0 &&
               story().my_mat->mainTexture->name == "houses_day" &&
               story().mat_mayt->mainTexture->name == "mayt_day" && !Get<MeshRenderer>("lampA").enabled() &&
               !Get<MeshRenderer>("lampB").enabled();
    };
    struct Case {
        float t;
        bool night;  // the look after a frame at t, coming from the previous case
    };
    // The order of the rows matters, because the small hours take over the look of the row before:
    // 0.17 and 0.05 stay night after 0.9, while 0.1 stays day after 0.5. 0.75 still counts as day
    // and 0.8 as night.
    const Case cases[] = {{0.8f, true}, {0.75f, false}, {0.9f, true}, {0.17f, true}, {0.05f, true},
                          {0.5f, false}, {0.1f, false}, {0.18f, false}};
    for (const Case& c : cases) {
        Get<SkyController>("sky").SetTimeOfDay(c.t);
        Step();
        EXPECT_TRUE(c.night ? night() : day()) << "t = " << c.t;
    }
    // The look is applied on every frame of its band, not only on a change of band.
    Get<MeshRenderer>("lampA").SetEnabled(true);
    // The time is still 0.18 from the last case, so the band has not changed; that the lamp goes
    // dark again shows that 0.18 lies in the day band.
    Step();
    EXPECT_FALSE(Get<MeshRenderer>("lampA").enabled());
}

TEST_F(StoryTest, TheSmallHoursAtStartKeepTheLampsDark) {
    // Loaded without a frame, unlike Launch, so that the time is set before the story can apply a
    // look. With no earlier look to keep, the lamps stay as the scene has them.
    ASSERT_TRUE(SceneManager::LoadNow("City"));
    Get<SkyController>("sky").SetTimeOfDay(0.1f);
    Step(3);
    EXPECT_FALSE(Get<MeshRenderer>("lampA").enabled());
    EXPECT_FALSE(story().mat->IsKeywordEnabled("_EMISSION"));
}

// The component may sit on the target itself: the engine then reports to it directly, once.
TEST_F(StoryTest, AStoryOnTheTargetItselfAdvancesOncePerEntry) {
    GameObject& hudObject = *GameObject::Create("HUD");
    Ref<WaypointManager> markers = hudObject.AddComponent<WaypointManager>();
    // Two entries, for the markers 0 and 1 that the story hides and shows.
    markers->markers.resize(2);
    GameObject& target = *GameObject::Create("Target");
    target.AddComponent<BoxCollider>()->isTrigger = true;
    Ref<Mission_Script> onTarget = target.AddComponent<Mission_Script>();
    onTarget->Target = target;
    onTarget->Txt = GameObject::Create("Line")->AddComponent<Text>();
    onTarget->DayNight = GameObject::Create("Sky")->AddComponent<SkyController>();
    onTarget->DayNight->SetTimeOfDay(0.1f);  // the small hours: no look to apply
    GameObject& sam = *GameObject::Create("Sam");
    sam.SetTag("dambul");
    sam.AddComponent<BoxCollider>()->size = Vector3(0.2f);
    sam.transform().SetPosition({50, 0, 0});
    Prefs::SetInt("TivSave", 14);  // a step with no set-up that only moves the target
    Step();
    // Without a set-up for 14 the resume takes the stored step as it is, so the first entry runs
    // step 14.
    ASSERT_EQ(onTarget->tiv, 14);

    sam.transform().SetPosition(target.transform().position());
    Step();
    // Route steps have no latch, so an entry reported twice would end at 16 instead of 15.
    EXPECT_EQ(onTarget->tiv, 15);
    // A relay beside the story would pass on the trigger events that the story already gets
    // itself. It is recognised by its type name, and a component without type information is
    // passed over.
    int relays = 0;
    for (const auto& c : target.components())
        if (c->type() && c->type()->name == "StoryTargetRelay") ++relays;
    EXPECT_EQ(relays, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace storytest
