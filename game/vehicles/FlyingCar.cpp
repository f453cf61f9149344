/*
 * Boarding and leaving are mirrored sets of SetActive calls, tied to the trigger handlers through
 * the boarding button. The handlers show or hide that button by Sam's tag, and both door methods
 * hide it themselves.
 */
#include "game/vehicles/FlyingCar.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

using namespace engine;

namespace {
const Vector3 kLeaveOffset{6, 6, 6};
}

void FlyingCar::DoorOn() {
    FlCanvas->SetActive(true);
    FlCamera->SetActive(true);
    FlSound->SetActive(true);
    ButtonOff->SetActive(true);
    ButtonOn->SetActive(false);
    CarCanvas->SetActive(false);
    CarCamera->SetActive(false);
    Mard->SetActive(false);
}

void FlyingCar::Dooroff() {
    FlCanvas->SetActive(false);
    FlCamera->SetActive(false);
    FlSound->SetActive(false);
    CarCanvas->SetActive(true);
    CarCamera->SetActive(true);
    // Stays hidden until Sam's next entry into the trigger volume shows it.
    ButtonOn->SetActive(false);
    ButtonOff->SetActive(false);
    Mard->SetActive(true);
    // The offset runs along the world axes and does not turn with the car: a car at (10, 0, -5)
    // puts Sam at (16, 6, 1).
    Mard->transform().SetPosition(transform().position() + kLeaveOffset);
}

void FlyingCar::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("dambul")) ButtonOn->SetActive(true);
}

void FlyingCar::OnTriggerExit(Collider& other) {
    if (other.CompareTag("dambul")) ButtonOn->SetActive(false);
}

void RegisterFlyingCar() {
    using F = FlyingCar;
    TypeRegistry::Get()
        .RegisterComponent<F>("FlyingCar")
        .Field("FlCanvas", &F::FlCanvas)
        .Field("FlCamera", &F::FlCamera)
        .Field("FlSound", &F::FlSound)
        .Field("ButtonOn", &F::ButtonOn)
        .Field("ButtonOff", &F::ButtonOff)
        .Field("CarCanvas", &F::CarCanvas)
        .Field("CarCamera", &F::CarCamera)
        .Field("Mard", &F::Mard)
        .Operation("DoorOn", &F::DoorOn)
        .Operation("Dooroff", &F::Dooroff);
}
