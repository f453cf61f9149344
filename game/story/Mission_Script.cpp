/*
 * Runs the mission story as a chain of numbered steps held in tables. When a collider tagged
 * "dambul" enters the target's trigger, the row whose number equals `tiv` has its effects applied
 * to the scene and `tiv` moves on; some rows also store the new number under "TivSave". On the
 * next start the stored number picks a set-up list that rebuilds the scene for that chapter.
 * Effects name their objects by member pointer, so the tables hold no scene references and are
 * resolved against the component when run. Separately, Update sets the day or night look from the
 * sky's time.
 */
#include "game/story/Mission_Script.h"

#include "game/framework/GameTaskManager.h"
#include "game/vehicles/Helicopter.h"

#include "platform/animation/Animator.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/core/TypeRegistry.h"
#include "platform/hud/WaypointManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/rendering/BlurEffect.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/sky/SkyController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/vcam/VirtualCamera.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

using engine::Ref;
using engine::Vector3;
using M = Mission_Script;
using Game::Scripts::Gameplay::UI::GameTaskManager;

namespace {

// ---- the story's effects as data -----------------------------------------------------------------
//
// Every story step, transition and set-up is a list of effects applied in order. An effect that meets
// a missing reference throws, which stops the rest of its list, as the engine's containment expects.

struct Line {
    const char* english;
    // Cyrillic in plain char literals: the bytes handed to the text component depend on the
    // encoding the compiler reads and writes, so keep the file's encoding and the build's charset
    // setting in step.
    const char* russian;
};

// Dialog lines, English / Russian.
constexpr Line kOpening{"Sam go corporate get a mini jetpack But be careful. It is strictly controlled there",
                        "Сэм пойди на корпоратив, возьми мини-джетпак Но будь осторожен.Там это строго контролируется"};
constexpr Line kTurnOffLaser{"Turn off laser protection", "Выключи лазерную защиту"};
constexpr Line kLaserOff{"Laser turned off, you can go ahead", "Лазер выключен, можно идти дальше"};
constexpr Line kElevator{"Sam, get in the elevator. Get the jet pack.", "Сэм, зайди в лифт. Получи jet pack"};
constexpr Line kBalloon{"Sam, I'm in a hot air balloon, pick me up.", "Сэм, я на воздушном шаре, забери меня."};
constexpr Line kTakeMeHome{"Take me Home", "Отведи меня домой"};
// This line, like kNightClub, kFactory, kChampionship and kTimeTrials, is said twice in the story:
// once when the player gets there in play and once by the set-up that resumes there. An edit
// changes both.
constexpr Line kGreenCar{"Take the green car and Go To Circuit Racing",
                         "Возьми зеленую машину и Иди к кольцевым гонкам"};
constexpr Line kNightClub{"Go To Night Club", "Идти в ночной клуб"};
constexpr Line kCafe{"Sam, go to the cafe at the top of the building, where the evil robots have again surrounded.",
                     "Сэм, иди в кафе наверху здания, где злые роботы снова окружили."};
constexpr Line kNewJob{"Sam, go to the target I mentioned. There's a new job out there",
                       "Сэм, иди к цели, о которой я говорил. Там есть новая работа."};
constexpr Line kCollectMoney{"Sam, Collect all the money", "Сэм, собери все деньги."};
constexpr Line kWellDone{"Well done, Sam. We'll see you around...", "Молодец, Сэм. Увидимся..."};
constexpr Line kFactory{"Hi Sam, please come to the factory, the evil robots have gathered there again.",
                        "Привет, Сэм, приезжай на фабрику, там снова собрались злые роботы."};
constexpr Line kBlowUp{"Blow up the evil robots and take the car, I give you a gift.",
                       "Взорви злых роботов и забери машину, я дам тебе подарок."};
constexpr Line kGarage{"Park your car in the garage, your gift", "Паркуй свою машину в гараже, твой подарок"};
constexpr Line kChampionship{"Choose any car, go and participate in the championship for a time.",
                             "Выбирай любую машину, иди и участвуй в чемпионате гонка на время."};
constexpr Line kTimeTrials{
    "Sam, dude, go to the time trials with the icons I mentioned on the map and earn a lot of money.",
    "Сэм, чувак, отправляйся на гонки на время с иконками, которые я упомянул на карте, и заработай кучу денег."};
// The gift line has no Russian form: it is set whatever the language.
constexpr const char* kTakeYourGift = "Take your gift";

using ObjectField = Ref<engine::GameObject> M::*;
using AnimatorField = Ref<engine::Animator> M::*;
using MaterialField = Ref<engine::Material> M::*;
using TextField = Ref<engine::Text> M::*;

// A new kind of effect needs a value here, a case in Apply and normally a maker function below.
// Apply's switch has no default, so a value without a case does nothing and raises no error.
enum class Do {
    Play,            // animator field plays state `name`
    PlayOn,          // the animator on object field plays state `name`
    CompleteTask,    // task list: complete the current task
    Say,             // the dialog line `line`, by language
    SetText,         // the dialog text := `name`, whatever the language
    Activate,        // object field on / off (`on`)
    DialogBox,       // the dialog box's object on / off
    Position,        // world position of object field := v
    LocalPosition,   // local position of object field := v
    Rotation,        // world Euler rotation of object field := v
    LocalRotation,   // local Euler rotation of object field := v
    BoxSize,         // the target's box trigger size := v
    ClearParent,     // object field to the scene root, keeping its world pose
    ParentTo,        // object field under `parent`
    TargetChild,     // child `n` of the target on / off
    Marker,          // waypoint marker `n` shown (`on`) or hidden
    FirstTimeJet,    // _isFirstTimeEquipJet := true
    DisableAnimator, // the animator on object field disabled
    Schedule,        // own operation `name` after `f` seconds
    JetButtonsX,     // anchored x of every jetpack control := f
    Portrait,        // girl's sprite := Boy
    JetYelq,         // the jetpack holder takes Sam back on foot
    SkyTime,         // DayNight's sky time := f
    White,           // colour of material field := white
    DisableText,     // text field's component disabled
    JetInteractable, // Jet_Button interactable
    DisableCanvas,   // Canvas_Global disabled
    EnableBlur,      // the blur effect on Main_Camera enabled
    SetTiv,          // tiv := n
    Store,           // "TivSave" := n
    SetBul,          // bul := true
};

// One struct serves all kinds of effect; Apply reads just the members that belong to `what`. The
// member pointers default to null and dereferencing a null one is undefined, so build effects
// through the makers below, which fill in what their kind needs. The makers use designated
// initialisers, which must follow the order of declaration here: moving a member breaks them.
struct Effect {
    Do what;
    ObjectField object = nullptr;
    ObjectField parent = nullptr;
    AnimatorField animator = nullptr;
    MaterialField material = nullptr;
    TextField text = nullptr;
    Vector3 v{0};
    // A delay in seconds for Schedule, an anchored x for JetButtonsX, a sky time for SkyTime.
    float f = 0;
    // A child index for TargetChild, a marker index for Marker, a step number for SetTiv and
    // Store.
    int n = 0;
    bool on = true;
    const char* name = nullptr;
    // Not owned. Must point to something that outlives the tables, as the namespace-level lines
    // above do.
    const Line* line = nullptr;
};

using Effects = std::vector<Effect>;

Effect Play(AnimatorField a, const char* state) { return {.what = Do::Play, .animator = a, .name = state}; }
// Plays on the animator of the dialog box itself, so the lists that also show the box put
// DialogBox(true) before it: the state is then played on an active object.
Effect Talk() { return Play(&M::Dialog, "Dialog_Talk"); }
Effect PlayOn(ObjectField o, const char* state) { return {.what = Do::PlayOn, .object = o, .name = state}; }
Effect Task() { return {.what = Do::CompleteTask}; }
// Keeps the address of its argument. Pass one of the named lines; a temporary Line would leave a
// dangling pointer in the table.
Effect Say(const Line& l) { return {.what = Do::Say, .line = &l}; }
Effect SetText(const char* text) { return {.what = Do::SetText, .name = text}; }
Effect On(ObjectField o) { return {.what = Do::Activate, .object = o, .on = true}; }
Effect Off(ObjectField o) { return {.what = Do::Activate, .object = o, .on = false}; }
Effect DialogBox(bool on) { return {.what = Do::DialogBox, .on = on}; }
Effect Pos(ObjectField o, Vector3 v) { return {.what = Do::Position, .object = o, .v = v}; }
Effect LocalPos(ObjectField o, Vector3 v) { return {.what = Do::LocalPosition, .object = o, .v = v}; }
Effect Rot(ObjectField o, Vector3 v) { return {.what = Do::Rotation, .object = o, .v = v}; }
Effect LocalRot(ObjectField o, Vector3 v) { return {.what = Do::LocalRotation, .object = o, .v = v}; }
Effect Box(Vector3 size) { return {.what = Do::BoxSize, .v = size}; }
Effect Unparent(ObjectField o) { return {.what = Do::ClearParent, .object = o}; }
Effect ParentTo(ObjectField child, ObjectField parent) {
    return {.what = Do::ParentTo, .object = child, .parent = parent};
}
Effect Child(int index, bool on) { return {.what = Do::TargetChild, .n = index, .on = on}; }
Effect ShowMarker(int index) { return {.what = Do::Marker, .n = index, .on = true}; }
Effect HideMarker(int index) { return {.what = Do::Marker, .n = index, .on = false}; }
Effect FirstTimeJet() { return {.what = Do::FirstTimeJet}; }
Effect DisableAnimator(ObjectField o) { return {.what = Do::DisableAnimator, .object = o}; }
// The name is looked up when the effect runs, not when it is compiled. It has to match a name
// given to Operation in RegisterMission_Script, so renaming an operation means changing its rows
// as well.
Effect Schedule(const char* operation, float delay) { return {.what = Do::Schedule, .f = delay, .name = operation}; }
Effect JetButtonsX(float x) { return {.what = Do::JetButtonsX, .f = x}; }
Effect Portrait() { return {.what = Do::Portrait}; }
Effect JetYelq() { return {.what = Do::JetYelq}; }
Effect SkyTime(float hours) { return {.what = Do::SkyTime, .f = hours}; }
Effect White(MaterialField m) { return {.what = Do::White, .material = m}; }
Effect DisableText(TextField t) { return {.what = Do::DisableText, .text = t}; }
Effect JetInteractable() { return {.what = Do::JetInteractable}; }
Effect DisableCanvas() { return {.what = Do::DisableCanvas}; }
Effect EnableBlur() { return {.what = Do::EnableBlur}; }
Effect SetTiv(int step) { return {.what = Do::SetTiv, .n = step}; }
Effect Store(int step) { return {.what = Do::Store, .n = step}; }
Effect SetBul() { return {.what = Do::SetBul}; }

// Copies the parts one after another, so the order of the arguments is the order in which effects
// reach the scene, and where two parts touch the same thing the later one decides. kRunC, for
// example, becomes 2 + 2 + 4 + 1 + 1 + 2 = 12 effects.
Effects Join(std::initializer_list<Effects> parts) {
    Effects all;
    for (const Effects& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Called at the moment the line is spoken, so it uses the current tivLang: 0 gives English, 1
// Russian. With another value neither test matches and the previous text stays.
void SayLine(M& m, const Line& line) {
    if (m.tivLang == 0) m.Txt->SetText(line.english);
    if (m.tivLang == 1) m.Txt->SetText(line.russian);
}

// Resolves the member pointer against this instance: &M::Mard with m gives the transform of
// m.Mard. A reference that is not set counts as missing and ends the running list.
engine::Transform& TransformOf(M& m, ObjectField o) { return (m.*o)->transform(); }

// Applies one effect at once, except Schedule, which only queues its operation. Nothing is undone
// when a later effect of the same list fails: those already applied stay in force.
void Apply(M& m, const Effect& e) {
    switch (e.what) {
        case Do::Play: (m.*e.animator)->Play(e.name); break;
        case Do::PlayOn: (m.*e.object)->GetComponent<engine::Animator>()->Play(e.name); break;
        case Do::CompleteTask: m.gameTaskManager->CompleteCurrentTask(); break;
        case Do::Say: SayLine(m, *e.line); break;
        case Do::SetText: m.Txt->SetText(e.name); break;
        case Do::Activate: (m.*e.object)->SetActive(e.on); break;
        // `Dialog` is an animator reference, so the box is switched through the object that
        // carries it.
        case Do::DialogBox: m.Dialog->gameObject().SetActive(e.on); break;
        case Do::Position: TransformOf(m, e.object).SetPosition(e.v); break;
        case Do::LocalPosition: TransformOf(m, e.object).SetLocalPosition(e.v); break;
        case Do::Rotation: TransformOf(m, e.object).SetEulerAngles(e.v); break;
        case Do::LocalRotation: TransformOf(m, e.object).SetLocalEulerAngles(e.v); break;
        // Changes the size only; the collider's centre stays as set in the scene. The size lasts
        // until another Box effect, so one row can set it for several following rows.
        case Do::BoxSize: m.Target->GetComponent<engine::BoxCollider>()->size = e.v; break;
        case Do::ClearParent: TransformOf(m, e.object).SetParent(nullptr); break;
        case Do::ParentTo: TransformOf(m, e.object).SetParent(&TransformOf(m, e.parent)); break;
        case Do::TargetChild: m.Target->transform().GetChild(e.n).gameObject().SetActive(e.on); break;
        // The manager stores "hidden", the effect says "shown", hence the negation.
        case Do::Marker: engine::WaypointManager::Current()->SetHidden(e.n, !e.on); break;
        case Do::FirstTimeJet: m._isFirstTimeEquipJet = true; break;
        case Do::DisableAnimator: (m.*e.object)->GetComponent<engine::Animator>()->SetEnabled(false); break;
        // Returns straight away: the remaining effects of the list and Fire's change of `tiv` come
        // before the scheduled operation runs.
        case Do::Schedule: m.Invoke(e.name, e.f); break;
        case Do::JetButtonsX:
            // Moves each control along x alone and leaves its height as laid out.
            // FirstTimeEquipJet uses the same list of controls to push them to x = 1000.
            for (const Ref<engine::RectTransform>& r : m.jetButtons) r->anchoredPosition.x = e.f;
            break;
        case Do::Portrait: m.girl->sprite = m.Boy; break;
        case Do::JetYelq: m.Jet_Pack->Jet_Yelq(); break;
        case Do::SkyTime: m.DayNight->SetSkyTime(e.f); break;
        case Do::White: (m.*e.material)->color = engine::Colors::white; break;
        case Do::DisableText: (m.*e.text)->SetEnabled(false); break;
        case Do::JetInteractable: m.Jet_Button->interactable = true; break;
        case Do::DisableCanvas: m.Canvas_Global->SetEnabled(false); break;
        case Do::EnableBlur: m.Main_Camera->GetComponent<engine::BlurEffect>()->SetEnabled(true); break;
        case Do::SetTiv: m.tiv = e.n; break;
        case Do::Store: engine::Prefs::SetInt("TivSave", e.n); break;
        case Do::SetBul: m.bul = true; break;
    }
}

// Stops at the first effect that throws, and the exception passes through to the caller. Put
// effects that must happen, such as setting `tiv`, with that in mind: what stands last is lost
// first.
void Run(M& m, std::span<const Effect> effects) {
    for (const Effect& e : effects) Apply(m, e);
}

// ---- the recurring runs of the set-ups -------------------------------------------------------------

// Run C, the city as the later chapters find it, effect by effect.
const Effects kC1{Pos(&M::Mard, {1204.68f, 17.82455f, 1116.4f}), LocalRot(&M::Mard, {0, 800, 0})};
const Effects kC2{Pos(&M::Cter, {160.56f, 22.07f, 1163.11f}), Rot(&M::Cter, {0, -28.468f, 0})};
const Effects kC3{On(&M::Selector), On(&M::Mutq_Club), On(&M::Car_Nver),
                  Pos(&M::Car_Nver, {145.54f, 18.33f, 1149.79f})};
const Effects kC4{SkyTime(2.28f)};
const Effects kC5{ShowMarker(0)};
const Effects kC6{White(&M::mat_asphalt), White(&M::mat_getin)};
// Join copies its parts while the program starts up, and objects in one source file are
// initialised from top to bottom. A part must therefore be defined above every list that joins it;
// one defined further down would still be empty at this point and its effects would silently go
// missing.
const Effects kRunC = Join({kC1, kC2, kC3, kC4, kC5, kC6});

// Run L, leaving the opening chapter. The player is placed before it, so Jet_Yelq acts on the placed
// player.
const Effects kL1{PlayOn(&M::Mard, "Grounded")};
// kGirl_Friend hangs GirlFriend under Mard; putting her back at the scene root ends that, so she
// no longer moves with him. Kept apart from kL1 because the end of the first chapter needs these
// effects without "Grounded".
const Effects kL2to4{JetYelq(), Off(&M::GirlFriend), Unparent(&M::GirlFriend), Off(&M::TimeLine_Start)};
const Effects kRunL = Join({kL1, kL2to4});

// Run T, tidying up.
const Effects kT1{Off(&M::Rain), Off(&M::Naxaban_Music), Off(&M::Vibro_Sfx), Off(&M::Skip_Button)};
const Effects kT2{Pos(&M::Car, {1037.62f, 18.7f, 1805.29f})};
// Switches Racing_Mission_Target off, so a list that wants it left on must switch it on after run
// T, not before.
const Effects kT3{Off(&M::Arrow), Off(&M::Racing_Mission_Target), On(&M::Mutq_Club), On(&M::Crouch),
                  DisableText(&M::MissTextRus), DisableText(&M::MissTextEng)};
const Effects kRunT = Join({kT1, kT2, kT3});

// Shared by kMission_Avart and kMission_Avart_2, which puts the target in the same place whether
// step 7 is reached in play or from a stored value.
const Vector3 kGiftPosition{1029.918f, 19.87729f, 1808.795f};
const Vector3 kNightClubPosition{836.0779f, 19.97729f, 1525.345f};
// The yaw of the target from step 16 on, and of the set-ups for stored 23 and 25.
const Vector3 kLateYaw{0, -135.235f, 0};

// ---- story steps ----------------------------------------------------------------------------------

struct StoryStep {
    int step;   // fires when tiv equals this
    int next;   // tiv afterwards
    int store;  // value stored under "TivSave", or -1
    Effects effects;
};

// Block A: the trigger steps 0..8, guarded by the one-shot latch `bul`.
const std::vector<StoryStep>& BlockA() {
    // Built on the first call and shared from then on. In row 4 the order counts: the target is
    // hung under Odaparik, Odaparik is moved and takes the target along, and only then is the
    // target given its own world position, 12.93 away in x and -2.8 in z. Placing the target first
    // would let the parent's move shift it. Row 8 switches the target off; Club_Mission_Trans, or
    // Club_Mission after a restart, switches it on again.
    static const std::vector<StoryStep> steps{
        {0, 1, -1,
         {Talk(), Task(), Say(kTurnOffLaser), On(&M::Arrow), Rot(&M::Arrow, {-180, 106.42f, -67.45999f}),
          Pos(&M::Arrow, {1334.56f, 12.62f, 1189.6f}), LocalPos(&M::Target, {99.64f, 7.2f, 102.37f}),
          On(&M::Music)}},
        {1, 2, -1,
         {Talk(), Say(kLaserOff), On(&M::TimeLine_cam), Off(&M::Laser),
          LocalPos(&M::Target, {125.9f, 7.14f, 80.76f})}},
        {2, 3, -1,
         {Talk(), Task(), FirstTimeJet(), On(&M::roofObstacles), Say(kElevator), Off(&M::Laser2),
          LocalPos(&M::Target, {136.95f, 7.2f, 77.61f}), On(&M::Arrow), Rot(&M::Arrow, {-180, 15.52f, 0}),
          Pos(&M::Arrow, {1362.03f, 19.615f, 1160.954f}), ShowMarker(0)}},
        {3, 4, -1,
         {Talk(), Task(), Off(&M::MissTextFrame), Say(kBalloon), LocalPos(&M::Target, {124.64f, 33.12f, 109.22f}),
          Play(&M::Lift, "Dur"), ShowMarker(0)}},
        {4, 5, -1,
         {DisableAnimator(&M::Odaparik), ParentTo(&M::Target, &M::Odaparik), Pos(&M::Odaparik, {853, 108, 1676}),
          Pos(&M::Target, {865.93f, 108, 1673.2f}), Box({6.52f, 4.74f, 6.18f}), ShowMarker(0)}},
        {5, 6, -1, {Play(&M::MutBac, "Mtecucich 0"), Schedule("Girl_Friend", 1), ShowMarker(0)}},
        {6, 7, 7,
         {Play(&M::MutBac, "Mtecucich 0"), JetButtonsX(-308), Schedule("Mission_Avart", 1), ShowMarker(0)}},
        {7, 8, 8,
         {ShowMarker(0), Unparent(&M::Target), Pos(&M::Target, {267.27f, 19.87729f, 1019.26f}), Box({0.76f, 1, 1}),
          On(&M::Racing_Mission_Target), DialogBox(true), Talk(), Say(kGreenCar)}},
        {8, 9, 9, {Off(&M::Arrow), On(&M::Mutq_Club), HideMarker(0), Off(&M::Target)}},
    };
    return steps;
}

// Block B: the route of steps 13..24; the latch plays no part.
const std::vector<StoryStep>& BlockB() {
    // Settings last until a later row changes them. Row 13 shows child 0 of the target and makes
    // the box 18.8 high and 18.2 deep, which rows 14 to 16 keep while they only move and turn it;
    // row 17 goes back to a small box with children 1 and 2. Of these rows just 22 and 24 store a
    // step, so quitting in between returns the player to the last stored chapter.
    static const std::vector<StoryStep> steps{
        {13, 14, -1,
         {Child(0, true), Child(1, false), Child(2, false), LocalPos(&M::Target, {-266.5765f, 106, 952.2732f}),
          LocalRot(&M::Target, {0, -100.734f, 0}), Box({1, 18.8f, 18.2f}), On(&M::Nav)}},
        {14, 15, -1, {LocalPos(&M::Target, {-422.9224f, 133.8f, 304.4382f}), LocalRot(&M::Target, {0, -77.401f, 0})}},
        {15, 16, -1, {LocalPos(&M::Target, {-694.86835f, 133.8f, 8.128296f}), LocalRot(&M::Target, {0, -64.09f, 0})}},
        {16, 17, -1, {LocalPos(&M::Target, {-707.8f, 182, -389.4f}), LocalRot(&M::Target, kLateYaw)}},
        {17, 18, -1,
         {LocalPos(&M::Target, {-191.77f, 175.46f, -807.84f}), LocalRot(&M::Target, kLateYaw), Box({1.66f, 1, 1.31f}),
          Child(0, false), Child(1, true), Child(2, true)}},
        {18, 19, -1,
         {LocalPos(&M::Target, {-27.6f, 182.24f, -815.7f}), LocalRot(&M::Target, kLateYaw), DialogBox(true), Talk(),
          Say(kCollectMoney)}},
        {19, 20, -1,
         {LocalPos(&M::Target, {-65.42f, 7.09f, -13.82f}), LocalRot(&M::Target, kLateYaw), DialogBox(true), Talk(),
          Say(kWellDone)}},
        {20, 21, -1,
         {Portrait(), LocalPos(&M::Target, {-318.78f, 7.2f, 955.93f}), LocalRot(&M::Target, kLateYaw),
          DialogBox(true), Talk(), Say(kFactory), Off(&M::Nav), On(&M::newRobots)}},
        {21, 22, -1,
         {Portrait(), LocalPos(&M::Target, {-382.5f, 7.2f, 1057.8f}), LocalRot(&M::Target, kLateYaw),
          DialogBox(true), Talk(), Say(kBlowUp), Off(&M::Nav)}},
        {22, 23, 23,
         {Portrait(), LocalPos(&M::Target, {-178.02f, 7.2f, 724.5f}), LocalRot(&M::Target, kLateYaw),
          DialogBox(true), Talk(), Say(kGarage), Off(&M::Nav)}},
        {23, 24, -1,
         {Portrait(), LocalPos(&M::Target, {-932.09f, 7.2f, 1245.99f}), LocalRot(&M::Target, kLateYaw),
          DialogBox(true), Talk(), Say(kChampionship), Off(&M::Nav)}},
        {24, 25, 25,
         {Portrait(), LocalPos(&M::Target, {-644.83f, 7.2f, 492.02f}), LocalRot(&M::Target, kLateYaw),
          DialogBox(true), HideMarker(0), Talk(), Say(kTimeTrials), Off(&M::Nav)}},
    };
    return steps;
}

// Effects come first and the step number after them. If an effect throws, neither `tiv` nor the
// stored value changes, and the same step can be tried again on a later entry, with its earlier
// effects applied a second time. Because `tiv` is written afterwards, a SetTiv inside a row's own
// list would be overwritten by `next`.
void Fire(M& m, const StoryStep& s) {
    Run(m, s.effects);
    m.tiv = s.next;
    // -1 marks a row that leaves the stored step alone. Row 6, for instance, stores 7, so a
    // restart after it resumes with Mission_Avart_2.
    if (s.store >= 0) engine::Prefs::SetInt("TivSave", s.store);
}

// ---- episode transitions and set-ups ---------------------------------------------------------------

const Effects kGirl_Talk{Say(kOpening)};

// Scheduled by step 5, one second after it fires. Parenting precedes the local position and
// rotation, because those are measured from the new parent. The target is still under Odaparik
// from step 4, so it is detached before being placed; otherwise it would go on following Odaparik.
const Effects kGirl_Friend{
    PlayOn(&M::GirlFriend, "Flying"), ParentTo(&M::GirlFriend, &M::Mard),
    LocalPos(&M::GirlFriend, {-0.103f, -0.367f, 0.078f}), LocalRot(&M::GirlFriend, {1.8f, 358.6f, -10.28f}),
    Unparent(&M::Target), Pos(&M::Target, {167.81f, 20.93f, 1124.75f}), Talk(), Say(kTakeMeHome)};

// The end of the first chapter: run L without "Grounded", run T without its last effect.
const Effects kMission_Avart = Join({
    kC2,
    {On(&M::Selector), JetInteractable(), Rot(&M::Main_Camera, {0, 0, 0}), On(&M::Mission_Completed),
     DisableCanvas(), On(&M::Car_Nver), On(&M::jetButton), On(&M::garageButton), On(&M::storeButton), EnableBlur()},
    kC6,
    {Pos(&M::Mard, {175.09f, 19, 1138.14f}), Rot(&M::Mard, {0, -110.6f, 0})},
    kL2to4,
    {Unparent(&M::Target), Pos(&M::Target, kGiftPosition), Box({0.76f, 1, 1})},
    kT1,
    kT2,
    {Talk(), SetText(kTakeYourGift), On(&M::Crouch), DisableText(&M::MissTextRus), DisableText(&M::MissTextEng),
     Off(&M::MissTextFrame), SetTiv(7), Store(7)},
});

// Step 8 left the target switched off, so it is switched on before being used again. No row has
// step 10, so reaching the target then fires nothing and `tiv` stays at 10 until something else
// changes it.
const Effects kClub_Mission_Trans{Off(&M::Arrow), ShowMarker(0), On(&M::Target), Pos(&M::Target, kNightClubPosition),
                                  Talk(), Say(kNightClub), SetTiv(10), SetBul(), Store(10)};

// Stored 7, 8 or 9: the dialog box and the race target are switched on and off again in the same run.
const Effects kMission_Avart_2 = Join({
    {ShowMarker(0), Unparent(&M::Target), Pos(&M::Target, kGiftPosition), Box({0.76f, 1, 1}),
     On(&M::Racing_Mission_Target), DialogBox(true), Talk(), Say(kGreenCar), SetTiv(7), Store(7), SetBul(),
     Pos(&M::Mard, {172.09f, 17.82455f, 1138.14f}), Rot(&M::Mard, {0, -110.6f, 0})},
    kC2, kC3, kC4, kC5, kC6,
    kRunL,
    kT1, kT2,
    {DialogBox(false)},
    kT3,
});

const Effects kClub_Mission = Join({
    kRunC,
    {On(&M::Target), Pos(&M::Target, kNightClubPosition), DialogBox(true), Talk(), Say(kNightClub)},
    kRunL,
    {On(&M::BarClub_Target)},
    kRunT,
});

// Leaves `tiv` at the stored 11. No row has that number, so entering the target fires no step.
const Effects kMission_Avart_3 = Join({
    kRunC,
    {DialogBox(true), Talk(), Say(kCafe)},
    kRunL,
    {On(&M::BarClub_Target), LocalPos(&M::Target, {-127.7f, 7.2f, 624.38f})},
    kRunT,
});

// Moves `tiv` from 12 to 13, the first row of block B, without storing it, so another start before
// a later store runs this same set-up again. SetTiv stands last: if an effect before it throws,
// `tiv` remains 12.
const Effects kMission_Avart_4 = Join({
    kRunC,
    kRunL,
    {DialogBox(true), Talk(), Say(kNewJob), On(&M::BarClub_Target), LocalPos(&M::Target, {-279.2f, 7.32f, 1190})},
    kRunT,
    {SetTiv(13)},
});

// Puts the target where step 20 puts it and says the same line, then continues with step 22 as the
// next one to fire. The stored 21 is left as it is.
const Effects kMission_Avart_5 = Join({
    {Portrait(), On(&M::newRobots)},
    kRunC,
    kRunL,
    {LocalPos(&M::Target, {-318.78f, 7.2f, 955.93f}), DialogBox(true), Talk(), Say(kFactory), On(&M::BarClub_Target)},
    kRunT,
    {SetTiv(22)},
});

// Gives the target the same place, yaw and line as step 23 does, so keep the two in agreement when
// moving it. Mission_Car is put back to a fixed spot with no rotation.
const Effects kMission_Avart_6 = Join({
    {Portrait(), On(&M::newRobots)},
    kRunC,
    kRunL,
    {LocalPos(&M::Target, {-932.09f, 7.2f, 1245.99f}), LocalRot(&M::Target, kLateYaw), DialogBox(true), Talk(),
     Say(kChampionship), Pos(&M::Mission_Car, {1056.01f, 18.64f, 1805.53f}), LocalRot(&M::Mission_Car, {0, 0, 0}),
     On(&M::BarClub_Target)},
    kRunT,
    {SetTiv(23)},
});

// Run C without showing the marker: it was shown earlier in this set-up.
const Effects kMission_Avart_7 = Join({
    {Portrait(), On(&M::newRobots), LocalPos(&M::Target, {-644.83f, 7.2f, 492.02f}), LocalRot(&M::Target, kLateYaw),
     DialogBox(true), ShowMarker(0), Talk(), Say(kTimeTrials), Off(&M::Nav)},
    kC1, kC2, kC3, kC4, kC6,
    kRunL,
    {On(&M::BarClub_Target)},
    kRunT,
    {SetTiv(25), Store(25)},
});

// *Resuming the story*: the set-up of each stored step. The story's portrait turns to the boy first
// for the late chapters.
struct Resume {
    int stored;
    bool boyFirst;
    void (M::*setUp)();
};
// The stored values are distinct, so the order of the rows has no effect. A value without a row,
// such as 0 for a new game, gets no set-up and the scene starts as laid out.
constexpr Resume kResumes[]{
    {25, true, &M::Mission_Avart_7}, {23, true, &M::Mission_Avart_6}, {21, true, &M::Mission_Avart_5},
    {12, false, &M::Mission_Avart_4}, {11, false, &M::Mission_Avart_3}, {10, false, &M::Club_Mission},
    {7, false, &M::Mission_Avart_2}, {8, false, &M::Mission_Avart_2}, {9, false, &M::Mission_Avart_2},
};

// ---- day and night ----------------------------------------------------------------------------------

struct Look {
    bool emission;
    float metallic;
    // Member pointers again, so the two looks can be constants although the textures belong to the
    // component.
    Ref<engine::Texture> M::*myTexture;
    Ref<engine::Texture> M::*maytTexture;
    bool streetLights;
};
constexpr Look kNight{true, 1, &M::texture_night, &M::texture_mayt_gisher, true};
constexpr Look kDay{false, 0, &M::texture, &M::texture_mayt_cerek, false};
// Both limits are exclusive: 0.8 gives night, 0.75 and 0.5 give day, and 0.17 or 0.1 changes
// nothing. Night therefore carries on through the small values after the clock wraps round, until
// the time passes 0.17.
constexpr float kNightAfter = 0.75f;  // time of day above which the night look holds
constexpr float kDayAfter = 0.17f;    // above this (and up to kNightAfter) the day look holds

// Switches the renderer only; the lamp object itself stays active. The lamps are looked up by tag
// on each call, so those added while the game runs are included.
void SetStreetLights(bool on) {
    for (const Ref<engine::GameObject>& lamp : engine::GameObject::FindGameObjectsWithTag("StreetLight"))
        lamp->GetComponent<engine::MeshRenderer>()->SetEnabled(on);
}

// Writes everything each time and does not check what was set before. Since Update calls it on
// every frame above kDayAfter, a change made elsewhere to these materials or lamps is overwritten
// on the next frame.
void ApplyLook(M& m, const Look& look) {
    if (look.emission) m.mat->EnableKeyword("_EMISSION");
    else m.mat->DisableKeyword("_EMISSION");
    m.mat->SetFloat("_Metallic", look.metallic);
    m.my_mat->mainTexture = m.*look.myTexture;
    m.mat_mayt->mainTexture = m.*look.maytTexture;
    SetStreetLights(look.streetLights);
}

// Sits on the story target when the story component is elsewhere, and hands the target's trigger
// reports on to it under the engine's containment.
class StoryTargetRelay final : public engine::Component {
public:
    // Set by Start right after the relay is added; until then, reports are dropped by the null
    // checks below.
    Ref<Mission_Script> story;

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        if (story) engine::Callbacks::TriggerEnter(*story, other);
    }
    void OnTriggerExit(engine::Collider& other) override {
        if (story) engine::Callbacks::TriggerExit(*story, other);
    }
};

}  // namespace

// ---- Mission_Script ---------------------------------------------------------------------------------

// Resuming the story from the stored step, before the first frame. The relay goes on first, so the
// target reports to the story even when a set-up stops on a missing reference.
void Mission_Script::Start() {
    // Skipped when the target is this very object: the story then receives the trigger reports
    // directly, and a relay would deliver each of them twice.
    if (Target && Target.get() != &gameObject())
        Target->AddComponent<StoryTargetRelay>()->story = Ref<Mission_Script>(this);
    // Read before Girl_Talk, which already needs the language to choose its text. Without a stored
    // choice it is 0, English.
    tivLang = engine::Prefs::GetInt("LangTivSave", 0);
    engine::WaypointManager::Current()->HideMarker(1);
    // Puts the opening line in the dialog text for a new game. In a resumed game it is replaced,
    // as each set-up in kResumes says a line of its own.
    Girl_Talk();
    SetStreetLights(false);
    tiv = engine::Prefs::GetInt("TivSave", 0);
    // The first chapter: the task list is switched on, since steps 0, 2 and 3 complete tasks in
    // it, and the three buttons stay hidden until Mission_Avart shows them. Steps 0 to 5 store
    // nothing, so quitting during them loses that progress.
    if (tiv <= 6) {
        gameTaskManager->gameObject().SetActive(true);
        jetButton->SetActive(false);
        storeButton->SetActive(false);
        garageButton->SetActive(false);
    }
    for (const Resume& r : kResumes) {
        if (r.stored != tiv) continue;
        if (r.boyFirst) girl->sprite = Boy;
        (this->*r.setUp)();
        // The set-up may have changed `tiv` (8 becomes 7, 12 becomes 13), so the loop ends here
        // and does not compare the new value with the remaining rows.
        break;
    }
}

// Day and night, from the sky's time of day; at or below kDayAfter the look stays as it is.
void Mission_Script::Update() {
    const float t = DayNight->timeOfDay;
    if (t > kNightAfter) ApplyLook(*this, kNight);
    else if (t > kDayAfter) ApplyLook(*this, kDay);
}

// Story steps: block A (while tiv <= 10) shows marker 0 for any collider, then fires at most one
// latched step; block B then fires the first matching route step.
void Mission_Script::OnTriggerEnter(engine::Collider& other) {
    const bool sam = other.gameObject().CompareTag("dambul");
    if (tiv <= 10) {
        // Comes before the rows so that step 8, whose list hides marker 0, has the last word.
        engine::WaypointManager::Current()->ShowMarker(0);
        for (const StoryStep& s : BlockA()) {
            // Firing a row makes `tiv` equal to the step of the next row, which the loop looks at
            // straight afterwards. The latch set below is what stops it: without it, one entry at
            // step 0 would run on through step 8. If Fire throws, the latch stays open and the
            // step can be tried again.
            if (sam && tiv == s.step && !bul) {
                Fire(*this, s);
                bul = true;
            }
        }
    }
    for (const StoryStep& s : BlockB()) {
        // The latch must be open here too, but firing does not close it, so the target's next
        // trigger entry can advance the route without an exit in between.
        if (sam && tiv == s.step && !bul) {
            Fire(*this, s);
            // Needed for the same reason as the latch in block A: after row 13 `tiv` is 14, and
            // without the break the rest of the route up to step 24 would fire in one entry.
            break;
        }
    }
}

void Mission_Script::OnTriggerExit(engine::Collider& other) {
    // Opens the latch for the next step. Other colliders leaving the trigger do not count, so they
    // cannot re-arm it while the player is still inside.
    if (other.gameObject().CompareTag("dambul") && bul) bul = false;
}

void Mission_Script::Girl_Talk() { Run(*this, kGirl_Talk); }
void Mission_Script::Girl_Friend() { Run(*this, kGirl_Friend); }
void Mission_Script::Mission_Avart() { Run(*this, kMission_Avart); }
void Mission_Script::Club_Mission_Trans() { Run(*this, kClub_Mission_Trans); }
void Mission_Script::Mission_Avart_2() { Run(*this, kMission_Avart_2); }
void Mission_Script::Club_Mission() { Run(*this, kClub_Mission); }
void Mission_Script::Mission_Avart_3() { Run(*this, kMission_Avart_3); }
void Mission_Script::Mission_Avart_4() { Run(*this, kMission_Avart_4); }
void Mission_Script::Mission_Avart_5() { Run(*this, kMission_Avart_5); }
void Mission_Script::Mission_Avart_6() { Run(*this, kMission_Avart_6); }
void Mission_Script::Mission_Avart_7() { Run(*this, kMission_Avart_7); }

// Only the first boarding after step 2 slides the jetpack controls away and clears the roof.
void Mission_Script::FirstTimeEquipJet() {
    // The flag is raised by step 2, which also switches roofObstacles on. It is lowered here once
    // the controls have been moved, so later calls return at once and leave the controls where
    // step 6 puts them, at x = -308.
    if (!_isFirstTimeEquipJet) return;
    for (const Ref<engine::RectTransform>& r : jetButtons) r->anchoredPosition.x = 1000;
    _isFirstTimeEquipJet = false;
    roofObstacles->SetActive(false);
}

void Mission_Script::Skip_Start_Time_Line() {
    Mard->GetComponent<engine::Animator>()->Play("Grounded");
    // Moves the director to time 24 and does not stop it. The other lines set by hand what the
    // skipped part may have left different: the player's animation, the camera's field of view and
    // the text frame.
    TimeLine_Start->GetComponent<engine::PlayableDirector>()->SetTime(24);
    Camera->GetComponent<engine::VirtualCamera>()->fieldOfView = 60;
    MissTextFrame->SetActive(true);
}

void Mission_Script::RestartCurrentScene() {
    // Loading the scene anew runs Start again, which reads "TivSave": the player restarts from the
    // last stored step, not from the beginning of the story.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

// Sets the world position only; the player keeps his rotation and the story step is not touched.
void Mission_Script::Character_Posit_Fix() { Mard->transform().SetPosition({1203.228f, 17.82455f, 1085.946f}); }

// Ties the members to the names by which they are reached at run time. "Girl_Friend" and
// "Mission_Avart" are also used by the Schedule effects of steps 5 and 6, so those strings must
// stay the same in both places. A new field or operation has to be added to the chain to be known
// by name.
void RegisterMission_Script() {
    using engine::TypeRegistry;
    TypeRegistry::Get()
        .RegisterComponent<M>("Mission_Script")
        .Field("Target", &M::Target)
        .Field("tiv", &M::tiv)
        .Field("bul", &M::bul)
        .Field("DayNight", &M::DayNight)
        .Field("mat", &M::mat)
        .Field("mat_asphalt", &M::mat_asphalt)
        .Field("mat_getin", &M::mat_getin)
        .Field("mat_mayt", &M::mat_mayt)
        .Field("Music", &M::Music)
        .Field("Laser", &M::Laser)
        .Field("Laser2", &M::Laser2)
        .Field("Dialog", &M::Dialog)
        .Field("Txt", &M::Txt)
        .Field("Arrow", &M::Arrow)
        .Field("TimeLine_cam", &M::TimeLine_cam)
        .Field("TimeLine_Start", &M::TimeLine_Start)
        .Field("Lift", &M::Lift)
        .Field("Mard", &M::Mard)
        .Field("Camera", &M::Camera)
        .Field("Odaparik", &M::Odaparik)
        .Field("GirlFriend", &M::GirlFriend)
        .Field("MutBac", &M::MutBac)
        .Field("Jet_Pack", &M::Jet_Pack)
        .Field("Rain", &M::Rain)
        .Field("Skip_Button", &M::Skip_Button)
        .Field("Naxaban_Music", &M::Naxaban_Music)
        .Field("Vibro_Sfx", &M::Vibro_Sfx)
        .Field("Car", &M::Car)
        .Field("texture", &M::texture)
        .Field("texture_night", &M::texture_night)
        .Field("texture_mayt_cerek", &M::texture_mayt_cerek)
        .Field("texture_mayt_gisher", &M::texture_mayt_gisher)
        .Field("my_mat", &M::my_mat)
        .Field("Mission_Completed", &M::Mission_Completed)
        .Field("Canvas_Global", &M::Canvas_Global)
        .Field("Car_Nver", &M::Car_Nver)
        .Field("Main_Camera", &M::Main_Camera)
        .Field("Mutq_Club", &M::Mutq_Club)
        .Field("Selector", &M::Selector)
        .Field("Cter", &M::Cter)
        .Field("Jet_Button", &M::Jet_Button)
        .Field("girl", &M::girl)
        .Field("Boy", &M::Boy)
        .Field("newRobots", &M::newRobots)
        .Field("Nav", &M::Nav)
        .Field("Racing_Mission_Target", &M::Racing_Mission_Target)
        .Field("BarClub_Target", &M::BarClub_Target)
        .Field("MissTextRus", &M::MissTextRus)
        .Field("MissTextEng", &M::MissTextEng)
        .Field("MissTextFrame", &M::MissTextFrame)
        .Field("Mission_Car", &M::Mission_Car)
        .Field("Crouch", &M::Crouch)
        .Field("gameTaskManager", &M::gameTaskManager)
        .Field("jetButton", &M::jetButton)
        .Field("storeButton", &M::storeButton)
        .Field("garageButton", &M::garageButton)
        .Field("roofObstacles", &M::roofObstacles)
        .Field("jetButtons", &M::jetButtons)
        .Field("tivLang", &M::tivLang)
        .Field("_isFirstTimeEquipJet", &M::_isFirstTimeEquipJet)
        .Operation("Girl_Talk", &M::Girl_Talk)
        .Operation("Girl_Friend", &M::Girl_Friend)
        .Operation("Mission_Avart", &M::Mission_Avart)
        .Operation("Club_Mission_Trans", &M::Club_Mission_Trans)
        .Operation("Mission_Avart_2", &M::Mission_Avart_2)
        .Operation("Club_Mission", &M::Club_Mission)
        .Operation("Mission_Avart_3", &M::Mission_Avart_3)
        .Operation("Mission_Avart_4", &M::Mission_Avart_4)
        .Operation("Mission_Avart_5", &M::Mission_Avart_5)
        .Operation("Mission_Avart_6", &M::Mission_Avart_6)
        .Operation("Mission_Avart_7", &M::Mission_Avart_7)
        .Operation("FirstTimeEquipJet", &M::FirstTimeEquipJet)
        .Operation("Skip_Start_Time_Line", &M::Skip_Start_Time_Line)
        .Operation("RestartCurrentScene", &M::RestartCurrentScene)
        .Operation("Character_Posit_Fix", &M::Character_Posit_Fix);
    // The relay the story attaches to its target; registered so that it clones and prints like any
    // other component.
    TypeRegistry::Get().RegisterComponent<StoryTargetRelay>("StoryTargetRelay").Field("story", &StoryTargetRelay::story);
}
