/*
 * Runs scripted room scenes by playing animator states, moving characters to fixed places and
 * switching their components. Start fetches both animators and resets the toggle, so it has to run
 * before any operation. Some operations finish at once, while func7 and func9 play a transition on
 * the second animator and leave the real change to a delayed call. Trigger entries work separately
 * from the operations, picking a reaction by role, but share the same animator and prompt object.
 */
#include "game/rooms/CameraRotete.h"

#include "platform/audio/AudioSource.h"
#include "platform/cars/FollowCamera.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {
// The sounds sit on scene objects found by name when they are needed.
Ref<AudioSource> Sound(const char* object) { return GameObject::Find(object)->GetComponent<AudioSource>(); }

constexpr float kSittingHeight = 1.6f;
}  // namespace

// Values the scene gives to state and both animators are overwritten here. The objects behind
// MyPivot, MyPivot2 and Door, and one named "OpenDoor", must exist for every role.
void CameraRotete::Start() {
    Door->SetActive(false);
    Sound("OpenDoor")->Stop();
    state = true;
    animPivot = MyPivot->GetComponent<Animator>();
    animPivot2 = MyPivot2->GetComponent<Animator>();
}

void CameraRotete::TwoWay(const char* sound, const char* whenTrue, const char* whenFalse) {
    Sound(sound)->Play();
    // The state is read before it flips: Start leaves it true, so the first func3 plays "Open
    // Door", the second "Close Door", the third "Open Door" again.
    animPivot->Play(state ? whenTrue : whenFalse);
    state = !state;
}

void CameraRotete::func3() { TwoWay("OpenDoor", "Open Door", "Close Door"); }
void CameraRotete::func4() { TwoWay("Par", "Take", "Take 0"); }
void CameraRotete::func5() { TwoWay("NstelTrig", "13_03", "Grounded"); }

// Sam runs off from a fixed place, or stands again.
void CameraRotete::func6() {
    // Shares the toggle with TwoWay but plays no sound. The move applies to Mard while the
    // animation runs on MyPivot's animator, so both must belong to the same character for the run
    // to show there.
    if (state) {
        Mard->transform().SetPositionAndRotation(Vector3(3.18f, -1.140246f, -12.82f), Euler(6.114f, 0.363f, 0.003f));
        animPivot->Play("Running");
        state = false;
    } else {
        animPivot->Play("Grounded");
        state = true;
    }
}

// The "night" transition depends on state, but func8 follows one second later either way.
void CameraRotete::func7() {
    if (state) animPivot2->Play("night");
    Invoke("func8", 1);
}

// The character is sent walking from a fixed place; this trigger is done with.
void CameraRotete::func8() {
    GirlCall = true;
    // Hides the prompt directly instead of relying on a trigger exit, as the collider is switched
    // off next.
    Door->SetActive(false);
    GetComponent<BoxCollider>()->SetEnabled(false);
    MyPivot->transform().SetPositionAndRotation(Vector3(-6.91f, -1.12f, 1.97f), Euler(2.044f, -264.27f, 1.09f));
    // Enabled last, so that the agent starts from the place just set.
    MyPivot->GetComponent<NavMeshAgent>()->SetEnabled(true);
}

// Half a second of transition passes before func10 moves the character into the seat.
void CameraRotete::func9() {
    animPivot2->Play("night");
    Invoke("func10", 0.5f);
}

// Sit down: the camera looks lower, the body is held still in its seat.
void CameraRotete::func10() {
    animPivot->Play("Sit_Hands");
    MyPivot2->GetComponent<FollowCamera>()->targetOffset = Vector3(0.32f, 1.36f, 0);
    // Gravity and the capsule go off before the move, so the body neither falls nor collides with
    // the seat it is placed in.
    MyPivot->GetComponent<Rigidbody>()->useGravity = false;
    Ref<CapsuleCollider> capsule = MyPivot->GetComponent<CapsuleCollider>();
    capsule->SetEnabled(false);
    capsule->height = kSittingHeight;
    MyPivot->transform().SetPositionAndRotation(Vector3(-0.42f, -1.092f, -2.89f), Euler(2.044f, 95.73f, 1.09f));
    // A two-way operation called next therefore plays its second state: func5 would choose
    // "Grounded" and set state back to true.
    state = false;
}

// Gives back the gravity and collision that func10 took away and raises the camera offset from
// 1.36 to 1.87. The character is not moved, so it gets up where it sat.
void CameraRotete::func11() {
    animPivot->Play("Getup");
    MyPivot2->GetComponent<FollowCamera>()->targetOffset = Vector3(0.32f, 1.87f, 0);
    MyPivot->GetComponent<Rigidbody>()->useGravity = true;
    Ref<CapsuleCollider> capsule = MyPivot->GetComponent<CapsuleCollider>();
    capsule->SetEnabled(true);
    capsule->height = kSittingHeight;
}

void CameraRotete::func12() {
    GirlCall = true;
    GirlButtonCul->SetActive(true);
}

// The button follows the flag: it appears once func8 or func12 has set GirlCall on this same
// component, and is hidden while the flag is false.
void CameraRotete::func13() { GirlButtonCul->SetActive(GirlCall); }

void CameraRotete::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Roles without a case ignore the entry. Coming back in repeats the reaction, since nothing
    // records an earlier visit.
    switch (trgNumber) {
    case 2:
        animPivot->Play("female_sitt-s-loop 0");
        break;
    case 3:
        Door->SetActive(true);
        break;
    case 4:
        Sound("Triggaxjik")->SetEnabled(true);
        animPivot->Play("girl_idle1 0 1");
        break;
    case 5:
        Sound("Triggaxjik1")->SetEnabled(true);
        animPivot->Play("female_Idle wall 0");
        break;
    case 6:
        // Switched on before Play, so this role also works with an animator that starts disabled.
        animPivot->SetEnabled(true);
        Sound("DogTrigger")->SetEnabled(true);
        animPivot->Play("Rest 0");
        break;
    default:
        break;
    }
}

// Only the prompt is undone; animations and sounds begun on entry are left as they are.
void CameraRotete::OnTriggerExit(Collider&) { Door->SetActive(false); }

void RegisterCameraRotete() {
    TypeRegistry::Get()
        .RegisterComponent<CameraRotete>("CameraRotete")
        .Field("MyPivot", &CameraRotete::MyPivot)
        .Field("MyPivot2", &CameraRotete::MyPivot2)
        .Field("Door", &CameraRotete::Door)
        .Field("Mard", &CameraRotete::Mard)
        .Field("trgNumber", &CameraRotete::trgNumber)
        .Field("animPivot", &CameraRotete::animPivot)
        .Field("animPivot2", &CameraRotete::animPivot2)
        .Field("state", &CameraRotete::state)
        .Field("GirlCall", &CameraRotete::GirlCall)
        .Field("GirlButtonCul", &CameraRotete::GirlButtonCul)
        .Operation("func3", &CameraRotete::func3)
        .Operation("func4", &CameraRotete::func4)
        .Operation("func5", &CameraRotete::func5)
        .Operation("func6", &CameraRotete::func6)
        .Operation("func7", &CameraRotete::func7)
        .Operation("func8", &CameraRotete::func8)
        .Operation("func9", &CameraRotete::func9)
        .Operation("func10", &CameraRotete::func10)
        .Operation("func11", &CameraRotete::func11)
        .Operation("func12", &CameraRotete::func12)
        .Operation("func13", &CameraRotete::func13);
}
