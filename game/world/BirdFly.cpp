/*
 * Scares a flock and plays a sound on the first matching entry, then relocates its own object
 * after a delay.
 */
#include "game/world/BirdFly.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"

void BirdFly::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("dambul") && !other.CompareTag("udar")) return;
    _landingSpotController->ScareAll();
    Birs_SFX->Play();
    // Goes off before the wait, so a second entry can neither scare the birds again nor queue
    // another move.
    GetComponent<engine::BoxCollider>()->SetEnabled(false);
    Invoke("MoveAway", 3);
}

void BirdFly::MoveAway() {
    transform().SetPositionAndRotation(engine::Vector3(1318.84f, 22.07f, 1212), engine::Euler(0, -73.564f, 0));
}

void RegisterBirdFly() {
    // The operation's name must stay the same as the one passed to Invoke.
    engine::TypeRegistry::Get()
        .RegisterComponent<BirdFly>("BirdFly")
        .Field("_landingSpotController", &BirdFly::_landingSpotController)
        .Field("Birs_SFX", &BirdFly::Birs_SFX)
        .Operation("MoveAway", &BirdFly::MoveAway);
}
