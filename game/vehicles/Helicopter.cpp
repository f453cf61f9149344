/*
 * Swaps the scene between walking and flying in two ways. The cabin way runs func3, then func5
 * after a delay, and hides Sam for the ride; func4 and func6 bring him back at the seat point. The
 * strap-on way keeps Sam active and makes him a child of the seat in Jet_Mutq, until Jet_Yelq
 * detaches him. The trigger callbacks work apart from both and only react to who stands in the
 * volume. Of the object references, only cam_cinem is tested for being empty before use.
 */
#include "game/vehicles/Helicopter.h"

#include "game/story/Mission_Script.h"
#include "game/vehicles/CameraScript.h"
#include "game/vehicles/ElisaScript.h"
#include "game/vehicles/HeliMovementScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/cars/FollowCamera.h"
#include "platform/character/CharacterMotor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vcam/CameraBrain.h"

#include <string_view>

using namespace engine;

namespace {

constexpr float kDoorDelay = 0.7f;  // the door animation plays before Sam gets in or out
constexpr float kWalkSpeedMultiplier = 1.59f;
constexpr float kWalkAnimSpeedMultiplier = 0.89f;
constexpr std::string_view kSamTag = "dambul";

// Roles of the trigger volume that switch on a named audio source in the world.
struct SoundRole {
    int32_t role;
    std::string_view object;
};
// Roles 2 to 4 are absent because OnTriggerStay handles them in its own cases.
constexpr SoundRole kSoundRoles[] = {{1, "Triggaxjik"}, {5, "Triggaxjik1"}, {6, "DogTrigger"}};
constexpr std::string_view kCharacterBlockedByDoor = "ThirdPersonController (Player)";

// Both components must be present on the object, whose own active state is left alone.
void SetFlightEnabled(GameObject& helic, bool on) {
    helic.GetComponent<HeliMovementScript>()->SetEnabled(on);
    helic.GetComponent<ElisaScript>()->SetEnabled(on);
}

}  // namespace

// Sets up the on-foot side only in part: Sam, his controls and the cameras keep the state the
// scene gives them.
void Helicopter::Start() {
    Door->SetActive(false);
    SetFlightEnabled(*Helic, false);
    Helicsound->SetActive(false);
    helnel->SetActive(false);
}

void Helicopter::func3() {
    mut_bac->Play("Mtecucich 0");
    // The method is found by this string, so renaming func5 means changing it here and in the
    // registration too.
    Invoke("func5", kDoorDelay);
}

void Helicopter::func4() {
    // Leaving plays the same door animation as boarding.
    mut_bac->Play("Mtecucich 0");
    Invoke("func6", kDoorDelay);
}

void Helicopter::func5() {
    if (cam_cinem) cam_cinem->SetActive(true);
    SetFlightEnabled(*Helic, true);
    Heliccam->SetActive(true);
    Helicsound->SetActive(true);
    Mard->SetActive(false);
    Mardbuttons->SetActive(false);
    // The on-foot camera object stays active during a cabin flight; only its CameraScript is
    // switched on.
    Mardcamera->GetComponent<CameraScript>()->SetEnabled(true);
    helnel->SetActive(true);
    jump->SetActive(false);
    // Runs at every cabin boarding, whatever its name says; no first-time check is made here.
    missionScript->FirstTimeEquipJet();
}

// Leaves the chase camera that func5 switched on as it is.
void Helicopter::func6() {
    // func5 deactivated Sam, so he is made active again before he is placed and his animator is
    // started.
    Mard->SetActive(true);
    // The seat's position is read now, so Sam gets out where the craft has flown to. His rotation
    // stays as it was.
    Mard->transform().SetPosition(kardinatfiqsich->transform().position());
    Mard->GetComponent<Animator>()->Play("Grounded");
    SetFlightEnabled(*Helic, false);
    Heliccam->SetActive(false);
    Helicsound->SetActive(false);
    Mardbuttons->SetActive(true);
    Mardcamera->SetActive(true);
    if (cam_cinem) cam_cinem->SetActive(false);
    CharacterMotor& motor = *Mard->GetComponent<CharacterMotor>();
    // Both multipliers are overwritten at every cabin exit, whatever the motor held before the
    // ride.
    motor.moveSpeedMultiplier = kWalkSpeedMultiplier;
    motor.animSpeedMultiplier = kWalkAnimSpeedMultiplier;
    helnel->SetActive(false);
    jump->SetActive(true);
}

void Helicopter::Jet_Mutq() {
    // Jet_Yelq reads this tag later: finding it no longer "Player", it swaps Samol for
    // EmptyObject.
    Samol->SetTag("Untagged");
    Transform& seat = kardinatfiqsich->transform();
    Transform& sam = Mard->transform();
    sam.SetParent(&seat, true);
    // A kinematic body is not moved by forces or gravity, so Sam follows the seat as its child
    // instead of falling away from it.
    Mard->GetComponent<Rigidbody>()->isKinematic = true;
    // The parenting above kept Sam's world pose, so he still has to be moved onto the seat and
    // turned with it.
    sam.SetPositionAndRotation(seat.position(), seat.rotation());
    Mard->GetComponent<Animator>()->Play("Flying");
    Mard->GetComponent<CapsuleCollider>()->SetEnabled(false);
    SetFlightEnabled(*Helic, true);
    Helicsound->SetActive(true);
    Mardbuttons->SetActive(false);
    Mardcamera->GetComponent<FollowCamera>()->SetEnabled(false);
    // The same camera object serves both states: FollowCamera drives it on foot and CameraBrain in
    // flight, so exactly one of the two is enabled after each switch.
    Mardcamera->GetComponent<CameraBrain>()->SetEnabled(true);
    helnel->SetActive(true);
    jump->SetActive(false);
}

// Also run when Sam is already on foot (the story's episode set-ups): it then only rewrites the
// on-foot state and turns him to face +z.
void Helicopter::Jet_Yelq() {
    // Once a ride has cleared Samol's tag, later rides clear the replacement's instead.
    if (!Samol->CompareTag("Player")) Samol = EmptyObject;
    Mardcamera->GetComponent<FollowCamera>()->SetEnabled(true);
    Mardcamera->GetComponent<CameraBrain>()->SetEnabled(false);
    Transform& sam = Mard->transform();
    // Detaching keeps the world pose, so Sam stays where the seat was; the rotation set below then
    // removes any tilt he took from it.
    sam.SetParent(nullptr, true);
    Mard->GetComponent<Rigidbody>()->isKinematic = false;
    sam.SetRotation(identity);
    Helic->GetComponent<HeliMovementScript>()->SetEnabled(false);
    Mard->GetComponent<Animator>()->Play("Grounded");
    Mard->GetComponent<CapsuleCollider>()->SetEnabled(true);
    Helic->GetComponent<ElisaScript>()->SetEnabled(false);
    // Jet_Mutq does not switch this camera on, but func5 does, so this call also puts a cabin
    // flight's camera away.
    Heliccam->SetActive(false);
    Helicsound->SetActive(false);
    Mardbuttons->SetActive(true);
    Mardcamera->SetActive(true);
    // Brings Sam back if func5 had hidden him; after a strap-on ride he is already active.
    Mard->SetActive(true);
    helnel->SetActive(false);
    jump->SetActive(true);
}

// Every physics step while Sam's on-foot collider stays in the volume. Objects are looked up by
// name each time, so one that appears later is still found.
void Helicopter::OnTriggerStay(Collider& other) {
    if (!other.CompareTag(kSamTag)) return;
    switch (trgNumber) {
        case 2:
            // Role 2 shows the prompt like roles 3 and 4, but first switches off the named
            // character's capsule. The lookup result is used directly, so that object must exist.
            GameObject::Find(kCharacterBlockedByDoor)->GetComponent<CapsuleCollider>()->SetEnabled(false);
            Door->SetActive(true);
            return;
        case 3:
        case 4:
            Door->SetActive(true);
            return;
        // Roles 1, 5 and 6 enable their sound and show no prompt. A role outside the table, such
        // as the default 0, does nothing.
        default:
            for (const SoundRole& r : kSoundRoles)
                if (r.role == trgNumber) GameObject::Find(r.object)->GetComponent<AudioSource>()->SetEnabled(true);
            return;
    }
}

// Anything that leaves hides the prompt, not just Sam. If he is still inside with role 2, 3 or 4,
// the next OnTriggerStay shows it again.
void Helicopter::OnTriggerExit(Collider&) { Door->SetActive(false); }

void RegisterHelicopter() {
    using H = Helicopter;
    TypeRegistry::Get()
        .RegisterComponent<H>("Helicopter")
        .Field("Door", &H::Door)
        .Field("Helic", &H::Helic)
        .Field("Heliccam", &H::Heliccam)
        .Field("Helicsound", &H::Helicsound)
        .Field("Mard", &H::Mard)
        .Field("Mardbuttons", &H::Mardbuttons)
        .Field("Mardcamera", &H::Mardcamera)
        .Field("helnel", &H::helnel)
        .Field("jump", &H::jump)
        .Field("kardinatfiqsich", &H::kardinatfiqsich)
        .Field("Samol", &H::Samol)
        .Field("EmptyObject", &H::EmptyObject)
        .Field("mut_bac", &H::mut_bac)
        .Field("cam_cinem", &H::cam_cinem)
        .Field("missionScript", &H::missionScript)
        .Field("trgNumber", &H::trgNumber)
        .Operation("func3", &H::func3)
        .Operation("func4", &H::func4)
        .Operation("func5", &H::func5)
        .Operation("func6", &H::func6)
        .Operation("Jet_Mutq", &H::Jet_Mutq)
        .Operation("Jet_Yelq", &H::Jet_Yelq);
}
