// The night-club and cafe mission: which colliders move each step, the steps one entry passes, the
// code counter's edge cases, and the language of the lines.
#include "MissionsTestSupport.h"

#include "game/missions/Club_Mission.h"

#include "platform/ui/TextMesh.h"

namespace missionstest {
namespace {

// Checks the club mission as a step machine whose position is the integer tiv. A test puts the
// component at a step with At, sends a body into the target volume or calls one of the mission's
// own methods, then reads the new step, the objects shown and the spoken line. Enter and Leave act
// through the target, while Cam_false, bul_false and bul_true are called directly. All tests share
// the objects built in SetUp, which start hidden where the mission is expected to show them.
class ClubMissionTest : public MissionsTest {
protected:
    void SetUp() override {
        MissionsTest::SetUp();
        GameObject& hudObject = Make("HUD");
        hud = hudObject.AddComponent<WaypointManager>().get();
        hud->markers.resize(1);
        GameObject& route = Make("Route");
        target = &Volume("Target", Vector3(0));
        target->transform().SetParent(&route.transform());
        club = target->AddComponent<Club_Mission>().get();
        club->Target = target;
        club->Girl = Make("Girl").AddComponent<Animator>();
        GameObject& box = Make("Dialog", false);
        club->Dialog = box.AddComponent<Animator>();
        club->Txt = Make("Line").AddComponent<Text>();
        club->Time_Animator = Make("CodeAnimation").AddComponent<Animator>();
        club->countdownText = Make("Code").AddComponent<TextMesh>();
        // The twelve fields are filled through pointers to members, which works because they share
        // one type. The first entry spells out std::pair to fix the element type, and the plain
        // braces after it convert to that type.
        for (auto [field, name] : {std::pair{&Club_Mission::Robot_Button, "RobotButton"},
                                   {&Club_Mission::Door_Button, "DoorButton"},
                                   {&Club_Mission::Yes_No_Button, "YesNo"},
                                   {&Club_Mission::Tokos_Button, "CodeButton"},
                                   {&Club_Mission::Cam, "Cam"},
                                   {&Club_Mission::Laser, "Laser"},
                                   {&Club_Mission::Mard_Button, "SamButton"},
                                   {&Club_Mission::Girl_Group, "Girls"},
                                   {&Club_Mission::Money, "Money"},
                                   {&Club_Mission::Mission_Completed, "Completed"},
                                   {&Club_Mission::RobotNumbers, "RobotNumbers"},
                                   {&Club_Mission::ExitTarget, "Exit"}})
            club->*field = &Make(name, false);
        sam = &Body("Sam", "dambul");
        robot = &Body("Robot", "MyRobot");
        other = &Body("Crate", "Untagged");
    }
    // Starts the component at `step`, with the target and every button as the scene leaves them.
    void At(int step) {
        // The step is written directly, so a case need not play the steps before it. Only the step
        // and the target are set here: buttons and text keep what the previous case left.
        club->tiv = step;
        target->SetActive(true);
        Step();
    }
    std::string Line() const { return club->Txt->text(); }

    WaypointManager* hud = nullptr;
    GameObject* target = nullptr;
    Club_Mission* club = nullptr;
    GameObject* sam = nullptr;
    GameObject* robot = nullptr;
    GameObject* other = nullptr;
};

// Steps 0-4 take any collider; from 5 on only the tags named, and 6-9 end the entry.
TEST_F(ClubMissionTest, WhoMovesEachStepAndWhereOneEntryEnds) {
    struct Case {
        int step;
        const char* who;  // "sam", "robot", "other"
        int after;
    };
    // Each row is one entry. At 5, Sam's single entry runs on to 12, while at 6 the same body
    // moves just one step to 7. Step 8 accepts both Sam and the robot, but 9 needs the robot.
    // Entries leave 4 and 10 unchanged, because those steps are passed by closing the camera.
    const Case cases[] = {
        {1, "other", 1}, {2, "robot", 2}, {3, "other", 4}, {4, "robot", 4},
        {5, "robot", 5}, {5, "other", 5}, {5, "sam", 12},
        {6, "robot", 6}, {6, "sam", 7}, {7, "robot", 7}, {7, "sam", 8},
        {8, "other", 8}, {8, "sam", 9}, {8, "robot", 9},
        {9, "sam", 9}, {9, "robot", 10}, {10, "sam", 10}, {10, "robot", 10},
        {11, "robot", 11}, {11, "sam", 12}, {12, "sam", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " by " << c.who);
        At(c.step);
        // The names are wrapped in std::string because == on two const char pointers would compare
        // addresses.
        GameObject& who = std::string(c.who) == "sam" ? *sam : std::string(c.who) == "robot" ? *robot : *other;
        Enter(who, *target);
        EXPECT_EQ(club->tiv, c.after);
        // The body goes out again so that the next case begins with a new entry.
        Leave(who);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ClubMissionTest, StepThreeLeadsIntoStepFourAndLeavingThereHidesTheCodeButton) {
    At(3);
    Enter(*robot, *target);
    EXPECT_EQ(club->tiv, 4);
    EXPECT_TRUE(club->Tokos_Button->activeSelf());
    // The position is local to the Route object that SetUp made the target's parent.
    EXPECT_NEAR(glm::distance(target->transform().localPosition(), Vector3(27.642f, 7.085528f, -11.7f)), 0, 1e-4);
    // The exit acts on step 4, which the entry reached, not on step 3, where it began.
    Leave(*robot);
    EXPECT_FALSE(club->Tokos_Button->activeSelf());
}

TEST_F(ClubMissionTest, TheTicketQuestionComesTwoSecondsAfterStepZeroEvenAfterLeaving) {
    At(0);
    Enter(*other, *target);
    EXPECT_TRUE(club->Girl->GetBool("Sit"));
    EXPECT_TRUE(club->Dialog->gameObject().activeSelf());
    EXPECT_EQ(Line(), "Want to buy an entry ticket?");
    Leave(*other);
    EXPECT_FALSE(club->Girl->GetBool("Sit"));
    EXPECT_FALSE(club->Dialog->gameObject().activeSelf());
    // Leaving hides the dialog but does not cancel the delayed question, so the buttons still
    // appear with nobody in the volume. The step stays at 0 meanwhile.
    Seconds(2);
    EXPECT_TRUE(club->Yes_No_Button->activeSelf());
    EXPECT_FALSE(club->Dialog->enabled());
    EXPECT_EQ(club->tiv, 0);
}

TEST_F(ClubMissionTest, TheCounterKeepsItsValueAndASecondStartCracksAtOnce) {
    At(10);
    club->bul_false();
    Seconds(4);
    club->bul_true();
    // bul_false starts the counter and bul_true stops it. It gains 5 a second, or 0.1 per 0.02 s
    // frame, so 4 s give 20, and the tolerance allows about one frame more or less.
    EXPECT_NEAR(club->currntTime, 20, 0.11f);
    EXPECT_FALSE(club->Time_Animator->enabled());
    Seconds(1);
    EXPECT_NEAR(club->currntTime, 20, 0.11f);
    club->bul_false();
    // Counting resumes from 20, so the remaining 80 take 16 s; the extra 0.1 s is five frames of
    // slack for rounding.
    Seconds(16.1f);
    EXPECT_TRUE(club->Time_bul);
    EXPECT_TRUE(club->Money->activeSelf());
    EXPECT_FALSE(club->Laser->activeSelf());
    EXPECT_EQ(Line(), "go get the money");
    // The last value shown may pass 100 by the last frame's increment; it is never set back.
    const float cracked = club->currntTime;
    EXPECT_GE(cracked, 100);
    // The money is hidden again so that its return proves the second start completed the crack
    // anew, within a single frame.
    club->Money->SetActive(false);
    club->bul_false();
    Step();
    EXPECT_TRUE(club->Time_bul);
    EXPECT_TRUE(club->Money->activeSelf());
    EXPECT_GT(club->currntTime, cracked);
}

TEST_F(ClubMissionTest, TheCameraClosesOnlyAtStepsFourAndTen) {
    struct Case {
        int step;
        int after;
        const char* line;
    };
    for (const Case& c : {Case{4, 5, "Go and collect all the money"}, Case{10, 11, "Go get the more money"},
                          Case{5, 5, ""}, Case{9, 9, ""}}) {
        SCOPED_TRACE(c.step);
        // These three are reset for each row, since the rows share one mission and an earlier one
        // may have changed the line, the camera and the button.
        club->Txt->SetText("");
        club->Cam->SetActive(true);
        club->Mard_Button->SetActive(false);
        At(c.step);
        club->Cam_false();
        EXPECT_EQ(club->tiv, c.after);
        EXPECT_EQ(Line(), c.line);
        EXPECT_EQ(club->Cam->activeSelf(), c.after == c.step);
        EXPECT_EQ(club->Mard_Button->activeSelf(), c.after != c.step);
    }
}

// Russian for the pairs, English for the money lines, and no change for a third language.
TEST_F(ClubMissionTest, LinesFollowTheStoredLanguage) {
    struct Case {
        int language;
        const char* ticket;
        const char* moreMoney;
    };
    for (const Case& c : {Case{0, "Want to buy an entry ticket?", "Go get the more money"},
                          Case{1, "Хотите купить входной билет?", "Go get the more money"},
                          Case{2, "as the scene set it", "Go get the more money"}}) {
        SCOPED_TRACE(c.language);
        // The language is stored before the component exists, because the component takes it up
        // into tivLang when it starts.
        Prefs::SetInt("LangTivSave", c.language);
        GameObject& fresh = Volume("Fresh", Vector3(300, 0, 0));
        Club_Mission& m = *fresh.AddComponent<Club_Mission>();
        m.Target = &fresh;
        m.Girl = club->Girl;
        m.Dialog = club->Dialog;
        // The new mission borrows the club's text, so Line() reads what the new instance writes.
        m.Txt = club->Txt;
        m.Time_Animator = club->Time_Animator;
        m.Cam = club->Cam;
        m.Mard_Button = club->Mard_Button;
        m.Yes_No_Button = club->Yes_No_Button;
        Step();
        EXPECT_EQ(m.tivLang, c.language);
        // A known text is set after the start and before the entry, so the third language can show
        // that nothing was written over it.
        club->Txt->SetText("as the scene set it");
        Enter(*other, fresh);
        EXPECT_EQ(Line(), c.ticket);
        Leave(*other);
        m.tiv = 10;
        m.Cam_false();
        EXPECT_EQ(Line(), c.moreMoney);
        // The entry at step 0 scheduled the delayed ticket question. It is cancelled here, or it
        // could fire during a later pass and change the shared button and dialog.
        m.CancelInvoke();
    }
}

}  // namespace
}  // namespace missionstest
