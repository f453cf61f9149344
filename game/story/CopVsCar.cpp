/*
 * Runs a police chase from the first touch to the removal of the car. OnTriggerEnter starts lights
 * and siren and schedules miacnox, which enables the component so that Start and then FixedUpdate
 * can run. Start looks up the tagged objects and swaps the music, FixedUpdate steers and watches
 * the distance, and stopscript puts lights, sound and music back.
 */
#include "game/story/CopVsCar.h"

#include "game/world/RandomMusic.h"
#include "platform/animation/Animator.h"
#include "platform/cars/TrafficSelfRemoval.h"
#include "platform/cars/Vehicle.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

using namespace engine;

namespace {
constexpr float kArrestDistance = 14, kGiveUpDistance = 30;
constexpr float kArrestDelay = 25, kGiveUpDelay = 20, kRemoveDelay = 10;
}  // namespace

// The player's own car or any racing car sets the chase off, once.
void CopVsCar::OnTriggerEnter(Collider& other) {
    if (activ2) return;
    const bool playerTag = other.CompareTag("Player"), racing = other.CompareTag("RacingCar");
    if (!playerTag && !racing) return;
    Ref<Vehicle> car = other.GetComponent<Vehicle>();
    if (!car) return;
    // A "Player" collider counts only if its vehicle is driven by the player; a "RacingCar" one
    // needs no more than a Vehicle component.
    if (!(playerTag && car->drivenByPlayer()) && !racing) return;
    GetComponent<TrafficSelfRemoval>()->SetEnabled(false);  // the car stays while it chases
    migalkeq->SetActive(true);
    PoliceSound->Play();
    Invoke("miacnox", 2);
    activ2 = true;
}

// Start waits for this enabling, so the music changes about 2 s after the siren begins.
void CopVsCar::miacnox() { SetEnabled(true); }

// The chase begins: the city music gives way to the chase music.
void CopVsCar::Start() {
    Music = GameObject::FindWithTag("CarMusic");
    Music->GetComponent<RandomMusic>()->musicStop();
    PoliceActionMusic = GameObject::FindWithTag("ActionMusic")->GetComponent<AudioSource>();
    activ2 = false;
    target = GameObject::FindWithTag("MardPolice");
    mybody = GetComponent<Rigidbody>();
    PoliceActionMusic->Play();
    PoliceActionMusic->GetComponent<Animator>()->Play("Bg Volume Minus 0");
}

// Turns toward the target by the sideways part of the direction to it, and drives straight on.
void CopVsCar::FixedUpdate() {
    // Pitch, roll and height are locked, so the car stays upright and level while its velocities
    // are overwritten on each step.
    mybody->constraints = {RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationZ,
                           RigidbodyConstraints::FreezePositionY};
    const Vector3 offset = transform().position() - target->transform().position();
    const float distance = glm::length(offset);
    // Points from the target to the car. When the two coincide the zero vector avoids a division
    // by zero and gives no turn.
    const Vector3 d = distance > 0.00001f ? offset / distance : Vector3(0);
    const Vector3 f = transform().forward();
    // The bracket is the y part of the cross product of d and f. Facing +z with the target toward
    // +x, d is (-1, 0, 0) and the result is 1, so the car turns toward +x at rotatingSpeed; with
    // the target straight ahead it is 0.
    mybody->angularVelocity = Vector3(0, rotatingSpeed * (d.z * f.x - d.x * f.z), 0);
    mybody->velocity = f * speed;
    if (distance < kArrestDistance) Invoke("Arrested", kArrestDelay);
    if (distance > kGiveUpDistance) {
        // Only the pending arrest is cancelled. A scheduled stopscript stays, even if the car
        // comes close again within its 20 s.
        CancelInvoke("Arrested");
        Invoke("stopscript", kGiveUpDelay);
    }
}

// An arrest shows nothing: the police only ever give up.
void CopVsCar::Arrested() {}

void CopVsCar::stopscript() {
    // The object lives on for 10 s, so the components used below still exist. Clearing the
    // constraints and disabling this component leaves the body to the physics for that time.
    Destroy(gameObject(), kRemoveDelay);
    PoliceActionMusic->GetComponent<Animator>()->Play("Bg Volume Minus");
    Music->GetComponent<RandomMusic>()->music();
    migalkeq->SetActive(false);
    PoliceSound->Stop();
    mybody->constraints.clear();
    SetEnabled(false);
}

void RegisterCopVsCar() {
    TypeRegistry::Get()
        .RegisterComponent<CopVsCar>("CopVsCar")
        .Field("speed", &CopVsCar::speed)
        .Field("rotatingSpeed", &CopVsCar::rotatingSpeed)
        .Field("target", &CopVsCar::target)
        .Field("mybody", &CopVsCar::mybody)
        .Field("migalkeq", &CopVsCar::migalkeq)
        .Field("PoliceSound", &CopVsCar::PoliceSound)
        .Field("PoliceActionMusic", &CopVsCar::PoliceActionMusic)
        .Field("ArrestedDialog", &CopVsCar::ArrestedDialog)
        .Field("Music", &CopVsCar::Music)
        .Field("activ2", &CopVsCar::activ2)
        .Operation("miacnox", &CopVsCar::miacnox)
        .Operation("Arrested", &CopVsCar::Arrested)
        .Operation("stopscript", &CopVsCar::stopscript);
}
