/*
 * Runs a mission as a step machine on tiv. Trigger entries walk a constant table whose rows name a
 * step, who may trigger it and the effects to apply, and an effect may itself change tiv. The
 * remaining moves come from the registered operations, which set tiv directly, and from the code
 * counter, which Update drives and whose end schedules Cam_false. Rows and operations thus hand
 * over to each other through tiv: an operation sets the step that the next entry's row waits for.
 */
#include "game/missions/Club_Mission.h"

#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/hud/WaypointManager.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

#include <vector>

using engine::Ref;
using engine::Vector3;
using C = Club_Mission;

namespace {

// One dialog line in both languages; SayLine picks one by tivLang.
struct Line {
    const char* english;
    const char* russian;
};

constexpr Line kTicket{"Want to buy an entry ticket?", "Хотите купить входной билет?"};
constexpr Line kWelcome{"Welcome to Night club", "Добро пожаловать в ночной клуб"};
constexpr Line kCallRobot{"Call Spider Robot", "Зови робот-паука"};
constexpr Line kGoToTarget{"Go to the Target", "Иди к цели"};
constexpr Line kCollectAll{"Go and collect all the money", "Иди и собери все деньги"};
constexpr Line kDirtyRobots{
    "Sam, there are dirty robots on the sides of the building, go and destroy them with your robot.",
    "Сэм, по бокам здания грязные роботы, иди и уничтожь их с помощью своего робота."};
constexpr Line kBlowUpFive{"Sam, Call the Spiderbot and blow up the five robots.",
                           "Сэм, вызови Спайдербота и взорви пятерых роботов."};
constexpr Line kFiveRobots{"Blow up 5 robots", "Взорви 5 роботов."};
constexpr Line kCrackTheCode{"Well done, now go to the bar and crack the code.",
                             "Молодец, теперь иди в бар и взломай код."};
constexpr Line kBackToTown{"That's it, go back to town.", "Вот и все, возвращайся в город."};
// Set whatever the language.
constexpr const char* kGetTheMoney = "go get the money";
constexpr const char* kGetMoreMoney = "Go get the more money";

// At this rate a full run from 0 to kCracked takes 100 / 5 = 20 seconds.
constexpr float kPercentPerSecond = 5;
constexpr float kCracked = 100;
constexpr float kQuestionDelay = 2;
constexpr float kCameraSeconds = 2;

// ---- the steps as data ----------------------------------------------------------------------------

using ObjectField = Ref<engine::GameObject> C::*;

// The kinds of effect a table row can hold. Apply needs a case for each, and the notes name the
// Effect field that the kind reads.
enum class Do {
    SitGirl,   // the girl's "Sit" := on
    Line,      // dialog box on, "Dialog_Talk", the pair by language
    On,        // object field on
    Off,       // object field off
    Place,     // the target at local position v
    Marker,    // waypoint marker 0 shown (on) or hidden
    Ask,       // the ticket question after 2 s
    SetTiv,    // tiv := n
    Store,     // "TivSave" := n
};

// One action of a step. Only the fields its kind reads are filled in and the rest keep their
// defaults, so On and Off must carry an object and Line must carry a line, as Apply dereferences
// them untested.
struct Effect {
    Do what;
    ObjectField object = nullptr;
    const Line* line = nullptr;
    Vector3 v{0};
    int n = 0;
    bool on = true;
};

// These builders keep the table readable and make sure each kind gets the fields it needs.
Effect Sit() { return {.what = Do::SitGirl, .on = true}; }
// Keeps the address of the line, so it must be given one that outlives the table, such as the
// constants above, and not a temporary.
Effect Say(const Line& l) { return {.what = Do::Line, .line = &l}; }
Effect On(ObjectField o) { return {.what = Do::On, .object = o}; }
Effect Off(ObjectField o) { return {.what = Do::Off, .object = o}; }
Effect Place(Vector3 local) { return {.what = Do::Place, .v = local}; }
Effect ShowMarker() { return {.what = Do::Marker, .on = true}; }
Effect HideMarker() { return {.what = Do::Marker, .on = false}; }
Effect Ask() { return {.what = Do::Ask}; }
Effect SetTiv(int step) { return {.what = Do::SetTiv, .n = step}; }
Effect Store(int step) { return {.what = Do::Store, .n = step}; }

// Who must enter for a row to run; Counts maps these to collider tags.
enum class Who { Any, Sam, SamOrRobot, Robot };

// A table row. It runs when both the step and the visitor match; a row that does not match is
// passed over and never ends the entry.
struct Step {
    int step;     // runs when tiv equals this at its turn
    Who who;
    bool ends;    // no later test runs in this entry
    std::vector<Effect> effects;
};

// The step tests, in the order every entry runs them. Step 3 leads into step 4 and step 5 into
// step 11 within the same entry; steps 6 to 9 end the entry.
const std::vector<Step>& Steps() {
    // Built on the first call and then shared, which works because object effects hold member
    // pointers rather than objects. Row order matters: a row can lead on only to a row further
    // down. Step 10 has no row, since Cam_false moves it to 11, and step 12 has none because
    // nothing follows it. Row 0 leaves tiv alone, so each entry asks the question again until
    // Dialog_Yes answers it.
    static const std::vector<Step> steps{
        {0, Who::Any, false, {Sit(), Say(kTicket), Ask()}},
        {1, Who::Any, false, {On(&C::Door_Button)}},
        {2, Who::Any, false, {On(&C::Robot_Button)}},
        {3, Who::Any, false, {Place({27.642f, 7.085528f, -11.7f}), SetTiv(4)}},
        {4, Who::Any, false, {On(&C::Tokos_Button)}},
        {5, Who::Sam, false,
         {Off(&C::Money), On(&C::Mission_Completed), Off(&C::Target), HideMarker(), SetTiv(11), Store(11)}},
        {6, Who::Sam, true, {Say(kDirtyRobots), Off(&C::Door_Button), Place({9.34f, 7.084f, 40.38f}), SetTiv(7)}},
        {7, Who::Sam, true,
         {On(&C::Robot_Button), Say(kBlowUpFive), On(&C::RobotNumbers), Place({22.023f, 7.084f, 52.237f}),
          SetTiv(8)}},
        {8, Who::SamOrRobot, true,
         {On(&C::Robot_Button), Say(kFiveRobots), On(&C::RobotNumbers), Off(&C::Target), HideMarker(),
          Place({15.378f, 7.084f, 53.94f}), SetTiv(9)}},
        {9, Who::Robot, true,
         {ShowMarker(), Say(kCrackTheCode), Off(&C::RobotNumbers), On(&C::Tokos_Button), On(&C::Target),
          SetTiv(10)}},
        {11, Who::Sam, false,
         {Say(kBackToTown), Place({8.14f, 7.084f, 46.36f}), On(&C::Target), On(&C::ExitTarget), SetTiv(12),
          Store(12)}},
    };
    return steps;
}

// Any accepts every collider whatever its tag; the other values need the tag "dambul", "MyRobot"
// or either of them.
bool Counts(Who who, const engine::Collider& other) {
    const bool sam = other.CompareTag("dambul");
    const bool robot = other.CompareTag("MyRobot");
    switch (who) {
        case Who::Any: return true;
        case Who::Sam: return sam;
        case Who::SamOrRobot: return sam || robot;
        case Who::Robot: return robot;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

// A tivLang other than 0 or 1 leaves the old text standing.
void SayLine(C& m, const Line& line) {
    if (m.tivLang == 0) m.Txt->SetText(line.english);
    if (m.tivLang == 1) m.Txt->SetText(line.russian);
}

// The dialog box opens, talks, and says the line.
void ShowLine(C& m, const Line& line) {
    m.Dialog->gameObject().SetActive(true);
    m.Dialog->Play("Dialog_Talk");
    SayLine(m, line);
}

// The buttons' lines: the box is open already and starts talking again.
void Talk(C& m, const char* state, const Line& line) {
    m.Dialog->SetEnabled(true);
    m.Dialog->Play(state);
    SayLine(m, line);
}

// The position is local, so it is relative to the target's parent.
void PlaceTarget(C& m, const Vector3& local) { m.Target->transform().SetLocalPosition(local); }

// Carries out one effect on the given mission. Effects of a row run in the order listed, so a
// later one sees what an earlier one changed.
void Apply(C& m, const Effect& e) {
    switch (e.what) {
        case Do::SitGirl: m.Girl->SetBool("Sit", e.on); break;
        case Do::Line: ShowLine(m, *e.line); break;
        // The member pointer is resolved on m, so the shared table acts on this mission's own
        // objects.
        case Do::On: (m.*e.object)->SetActive(true); break;
        case Do::Off: (m.*e.object)->SetActive(false); break;
        case Do::Place: PlaceTarget(m, e.v); break;
        // The call takes "hidden", the effect says "shown", hence the negation.
        case Do::Marker: engine::WaypointManager::Current()->SetHidden(0, !e.on); break;
        case Do::Ask: m.Invoke("Dialog_Yes_No", kQuestionDelay); break;
        case Do::SetTiv: m.tiv = e.n; break;
        case Do::Store: engine::Prefs::SetInt("TivSave", e.n); break;
    }
}

}  // namespace

// The stored language is read once, so a change made later does not reach this mission. With
// nothing stored it is 0, English.
void Club_Mission::Start() { tivLang = engine::Prefs::GetInt("LangTivSave", 0); }

void Club_Mission::OnTriggerEnter(engine::Collider& other) {
    for (const Step& s : Steps()) {
        // tiv is read again for each row, which is what lets one entry pass several steps. With
        // tiv 3, row 3 sets it to 4 and row 4 then matches. With tiv 5 and Sam entering, row 5
        // stores 11, then row 11 runs and stores 12 over it.
        if (tiv != s.step || !Counts(s.who, other)) continue;
        for (const Effect& e : s.effects) Apply(*this, e);
        // Without this stop Sam's entry at step 6 would set tiv to 7 and run row 7 at once,
        // replacing the line just shown.
        if (s.ends) return;
    }
}

// Leaving at step 0 closes the ticket question; leaving at step 4 hides the code button. Any
// collider counts.
void Club_Mission::OnTriggerExit(engine::Collider&) {
    // Row 4 does not change tiv, so coming back in shows the button again.
    if (tiv == 4) Tokos_Button->SetActive(false);
    if (tiv == 0) {
        Girl->SetBool("Sit", false);
        Dialog->gameObject().SetActive(false);
        Yes_No_Button->SetActive(false);
        tiv = 0;
        bul = false;
    }
}

void Club_Mission::Update() { CodeCounter(); }

// The counter goes on from where it stood; the last value shown may pass 100. It is never set back,
// so a second start in the same scene cracks the code at once.
void Club_Mission::CodeCounter() {
    if (!Time_bul) {
        // Scaled by frame time, so the speed does not depend on the frame rate: a frame of 0.02 s
        // adds 0.1 per cent.
        currntTime += engine::Time::deltaTime * kPercentPerSecond;
        countdownText->SetText(engine::FormatFixed(currntTime, 0) + "%");
        Time_Animator->SetEnabled(true);
    }
    // Checked in the same frame as the last addition. Time_bul must be tested too, because
    // currntTime stays at 100 or more afterwards and the block would otherwise run every frame.
    if (currntTime >= kCracked && !Time_bul) {
        Time_Animator->SetEnabled(false);
        Time_bul = true;
        Tokos_Button->SetActive(false);
        Cam->SetActive(true);
        Dialog->Play("Dialog_Talk");
        Txt->SetText(kGetTheMoney);
        Laser->SetActive(false);
        Robot_Button->SetActive(false);
        Money->SetActive(true);
        // The step is left alone here; Cam_false reads it two seconds later to choose how to go
        // on.
        Invoke("Cam_false", kCameraSeconds);
    }
}

// Pauses the counter. currntTime is kept, so bul_false resumes from the same percentage.
void Club_Mission::bul_true() {
    Time_bul = true;
    Time_Animator->SetEnabled(false);
}

// The display animator needs no call here, as the next CodeCounter enables it.
void Club_Mission::bul_false() { Time_bul = false; }

// Runs 2 s after step 0 even when the player has left meanwhile.
void Club_Mission::Dialog_Yes_No() {
    // Stops the dialog animator while the question is open; Talk enables it again when Dialog_Yes
    // answers.
    Dialog->SetEnabled(false);
    Yes_No_Button->SetActive(true);
}

void Club_Mission::Dialog_Yes() {
    Talk(*this, "Dialog_Talk 0", kWelcome);
    Yes_No_Button->SetActive(false);
    PlaceTarget(*this, {7.896f, 7.085528f, 41.556f});
    // The next entry at the moved target runs row 1, which shows the door button.
    tiv = 1;
    bul = false;
}

void Club_Mission::Target_3() {
    Talk(*this, "Dialog_Talk", kCallRobot);
    Door_Button->SetActive(false);
    PlaceTarget(*this, {22.95f, 7.084f, 35.92f});
    // Row 2 takes over at the next entry and shows the robot button.
    tiv = 2;
}

void Club_Mission::Target_4() {
    Talk(*this, "Dialog_Talk", kGoToTarget);
    Girl_Group->transform().SetPosition({65.79237f, -8.45f, -54.8f});
    Girl_Group->transform().SetEulerAngles({0, 82.488f, 0});
    PlaceTarget(*this, {23.16f, 7.075f, 22.265f});
    // The next entry runs row 3 and, through it, row 4.
    tiv = 3;
}

// 2 s after the code is cracked: the cafe (10) and the night club (4) each go on to their money.
void Club_Mission::Cam_false() {
    // At any other step the call does nothing. Trigger entries cannot move the step on during the
    // delay: row 4 leaves tiv at 4, and step 10 has no row.
    if (tiv == 10) {
        Cam->SetActive(false);
        Mard_Button->SetActive(true);
        Dialog->Play("Dialog_Talk");
        Txt->SetText(kGetMoreMoney);
        PlaceTarget(*this, {0.407f, 7.085528f, 70.719f});
        // Sam's next entry runs row 11 directly, without passing row 5.
        tiv = 11;
    } else if (tiv == 4) {
        Cam->SetActive(false);
        Mard_Button->SetActive(true);
        Girl_Group->transform().SetPosition({79.96201f, -8.374841f, 16.52117f});
        Girl_Group->transform().SetEulerAngles({0, 0, 0});
        Dialog->Play("Dialog_Talk");
        SayLine(*this, kCollectAll);
        PlaceTarget(*this, {23.625f, 7.085528f, -13.348f});
        // Set last, for row 5, which waits for Sam to reach the spot just chosen.
        tiv = 5;
    }
}

void RegisterClub_Mission() {
    // Dialog_Yes_No and Cam_false are also passed to Invoke as strings, so a rename has to reach
    // both places.
    engine::TypeRegistry::Get()
        .RegisterComponent<C>("Club_Mission")
        .Field("Girl", &C::Girl)
        .Field("Robot_Button", &C::Robot_Button)
        .Field("Target", &C::Target)
        .Field("Door_Button", &C::Door_Button)
        .Field("Dialog", &C::Dialog)
        .Field("Yes_No_Button", &C::Yes_No_Button)
        .Field("Txt", &C::Txt)
        .Field("Time_Animator", &C::Time_Animator)
        .Field("Tokos_Button", &C::Tokos_Button)
        .Field("Cam", &C::Cam)
        .Field("Laser", &C::Laser)
        .Field("Mard_Button", &C::Mard_Button)
        .Field("Girl_Group", &C::Girl_Group)
        .Field("Money", &C::Money)
        .Field("Mission_Completed", &C::Mission_Completed)
        .Field("RobotNumbers", &C::RobotNumbers)
        .Field("ExitTarget", &C::ExitTarget)
        .Field("currntTime", &C::currntTime)
        .Field("countdownText", &C::countdownText)
        .Field("tiv", &C::tiv)
        .Field("bul", &C::bul)
        .Field("Time_bul", &C::Time_bul)
        .Field("tivLang", &C::tivLang)
        .Operation("bul_true", &C::bul_true)
        .Operation("bul_false", &C::bul_false)
        .Operation("Dialog_Yes_No", &C::Dialog_Yes_No)
        .Operation("Dialog_Yes", &C::Dialog_Yes)
        .Operation("Target_3", &C::Target_3)
        .Operation("Target_4", &C::Target_4)
        .Operation("Cam_false", &C::Cam_false);
}
