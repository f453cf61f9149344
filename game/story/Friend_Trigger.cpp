/*
 * Leads the player along a route with a trigger volume that jumps ahead and a friend who follows
 * it. tiv is the current step: an entry moves the volume and schedules that step's operation, and
 * Arrive then places the friend and raises tiv. At step 5 a chain of delayed calls takes over,
 * from trans5 through BlackBgAnim to loadCity. The scheduled names are the ones registered at the
 * end.
 */
#include "game/story/Friend_Trigger.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

#include <optional>

using namespace engine;

namespace {

constexpr float kRunSeconds = 1.5f;        // from an entry to the friend standing at the next point
constexpr float kCallSeconds = 2.5f;       // the friend's call stays up
constexpr float kFadeSeconds = 2.8f;       // the black screen before the ending
constexpr float kCutSceneSeconds = 2.5f;   // the closing cut-scene, then
constexpr float kBlackOutSeconds = 2.4f;   // the last black, then the scene change
constexpr int kCityBuildIndex = 0;
constexpr int kMenuBuildIndex = 1;

// One step of the route: the volume moves at the moment of entry, the friend 1.5 s later. `arrive`
// must name the operation of the same step, because Arrive reads friendAt and friendFacing from
// its own step number.
struct Leg {
    Vector3 volume;                   // where the volume jumps on entry
    // Empty keeps the rotation the volume already has, which differs from a zero rotation: the
    // third leg turns it to (0, 0, 0).
    std::optional<Vector3> rotation;  // and its world rotation, where the route turns it
    const char* arrive;               // the scheduled operation
    Vector3 friendAt;                 // where that operation puts the friend
    Vector3 friendFacing;
};
// Steps 1 to 4; step 5 is the ending.
const Leg kRoute[4] = {
    {{9.52f, 3, 4.46f}, {}, "trans1", {12.72f, 6.286412f, 9.9208f}, {0, -97.07f, 0}},
    {{27.67f, 4.95f, 26.93f}, {}, "trans2", {36.65963f, 5.28f, 23.07237f}, {0, -81.837f, 0}},
    {{36.77f, 5.37f, -1.15f}, Vector3(0, 0, 0), "trans3", {37.479f, 13.489f, -4.47f}, {0, -3.35f, 0}},
    {{68.41f, 13.36f, -20.89f}, {}, "trans4", {84.40411f, 13.3f, -23}, {0, -74, 0}},
};
constexpr const char* kCallEnglish = "Follow me!";
constexpr const char* kCallRussian = "Следуй за мной!";

const Vector3 kCharacterAtEnd{75.72f, 13.625f, -20.638f};
const Vector3 kCharacterFacingAtEnd{0, -196.211f, 0};
const Vector3 kFriendAtEnd{82.878f, 13.3f, -22.318f};
const Vector3 kFriendFacingAtEnd{0, -181.782f, 0};

void Place(GameObject& object, const Vector3& position, const Vector3& euler) {
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles(euler);
}

}  // namespace

// Read once, so a language stored later is not noticed by this component until another one starts.
void Friend_Trigger::Start() { tivLang = Prefs::GetInt("LangTivSave"); }

void Friend_Trigger::SetRun(bool on) { Friend->GetComponent<Animator>()->SetBool("Run", on); }

void Friend_Trigger::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Animal")) return;
    // Reached when Arrive(4) raises tiv from 4 to 5. The volume stays where it is, and the black
    // screen covers the move made in trans5.
    if (tiv == 5) {
        BlackBg->Play("minus BlackBg0");
        Invoke("trans5", kFadeSeconds);
        return;
    }
    // tiv is a registered field and could hold any number; this check keeps the index below within
    // the four legs.
    if (tiv < 1 || tiv > 4) return;
    // Steps count from 1 and the table from 0: tiv 3 takes kRoute[2], which also turns the volume
    // and schedules trans3.
    const Leg& leg = kRoute[tiv - 1];
    transform().SetPosition(leg.volume);
    if (leg.rotation) transform().SetEulerAngles(*leg.rotation);
    if (tiv == 1) {
        FriendSoundTxt->SetActive(true);
        // The language pair: any other stored language keeps the scene's text.
        if (tivLang == 0) FriendSoundTxt->GetComponent<Text>()->SetText(kCallEnglish);
        else if (tivLang == 1) FriendSoundTxt->GetComponent<Text>()->SetText(kCallRussian);
        // The call outlasts the run by a second: the friend arrives after 1.5 s, the text goes
        // after 2.5 s.
        Invoke("FollowMefalse", kCallSeconds);
    }
    SetRun(true);
    Invoke(leg.arrive, kRunSeconds);
}

void Friend_Trigger::Arrive(int step) {
    const Leg& leg = kRoute[step - 1];
    SetRun(false);
    Place(*Friend, leg.friendAt, leg.friendFacing);
    // Raised only on arrival, so tiv still names the old step while the friend is running.
    tiv = tiv + 1;
}

void Friend_Trigger::trans1() { Arrive(1); }
void Friend_Trigger::trans2() { Arrive(2); }
void Friend_Trigger::trans3() { Arrive(3); }
void Friend_Trigger::trans4() { Arrive(4); }

void Friend_Trigger::trans5() {
    Place(*Character, kCharacterAtEnd, kCharacterFacingAtEnd);
    Place(*Friend, kFriendAtEnd, kFriendFacingAtEnd);
    // Activated after both figures are placed, so the cut-scene starts with them in position.
    EndTimeLine->SetActive(true);
    scene_number = 1;
    // The stored value outlives the coming scene change, which the scene_number field of this
    // component does not by itself.
    Prefs::SetInt("sceneTiv", 1);
    Invoke("BlackBgAnim", kCutSceneSeconds);
}

void Friend_Trigger::FollowMefalse() { FriendSoundTxt->SetActive(false); }
// Adds only a second wait. From the entry at step 5 to the scene change it takes 2.8 + 2.5 + 2.4 =
// 7.7 s.
void Friend_Trigger::BlackBgAnim() { Invoke("loadCity", kBlackOutSeconds); }
void Friend_Trigger::loadCity() { SceneManager::LoadScene(kCityBuildIndex); }

void Friend_Trigger::LoseRestart() {
    // The time scale outlasts a scene load, so a slowed or paused game is set back to normal speed
    // before the restart.
    Time::timeScale = 1;
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex());
}

void Friend_Trigger::MainMenu() {
    Time::timeScale = 1;
    SceneManager::LoadScene(kMenuBuildIndex);
}

// Invoke and the kRoute table refer to these operations by string, so renaming one means changing
// the name here and there together.
void RegisterFriend_Trigger() {
    using F = Friend_Trigger;
    TypeRegistry::Get()
        .RegisterComponent<F>("Friend_Trigger")
        .Field("Friend", &F::Friend)
        .Field("EndTimeLine", &F::EndTimeLine)
        .Field("Character", &F::Character)
        .Field("FriendSoundTxt", &F::FriendSoundTxt)
        .Field("BlackBg", &F::BlackBg)
        .Field("tiv", &F::tiv)
        .Field("tivLang", &F::tivLang)
        .Field("scene_number", &F::scene_number)
        .Operation("trans1", &F::trans1)
        .Operation("trans2", &F::trans2)
        .Operation("trans3", &F::trans3)
        .Operation("trans4", &F::trans4)
        .Operation("trans5", &F::trans5)
        .Operation("FollowMefalse", &F::FollowMefalse)
        .Operation("BlackBgAnim", &F::BlackBgAnim)
        .Operation("loadCity", &F::loadCity)
        .Operation("LoseRestart", &F::LoseRestart)
        .Operation("MainMenu", &F::MainMenu);
}
