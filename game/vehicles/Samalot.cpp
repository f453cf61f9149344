#include "game/vehicles/Samalot.h"

#include "platform/aeroplane/PlaneControlSurfaces.h"
#include "platform/aeroplane/PlaneEngineAudio.h"
#include "platform/aeroplane/PlaneLandingGear.h"
#include "platform/aeroplane/PlaneUserControl.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kBoardingDelay = 0.4f;
constexpr float kBailOutTimeScale = 0.3f;
constexpr float kBailOutSeconds = 1;  // game time, so about 3.3 s of real time at 0.3
constexpr float kWreckSeconds = 2;
constexpr float kAfterFlightTimeScale = 1.4f;

// The three parts that only animate and sound; the user control flies.
void SetPartsEnabled(GameObject& plane, bool on) {
    plane.GetComponent<PlaneControlSurfaces>()->SetEnabled(on);
    plane.GetComponent<PlaneEngineAudio>()->SetEnabled(on);
    plane.GetComponent<PlaneLandingGear>()->SetEnabled(on);
}

}  // namespace

// Parked: held still, its parts quiet, nothing of the flight shown.
void Samalot::Start() {
    Door->SetActive(false);
    HelicButton->SetActive(false);
    Heliccam->SetActive(false);
    SetPartsEnabled(*Helic, false);
    Helic->GetComponent<Rigidbody>()->isKinematic = true;
    Particl->SetActive(false);
    helnel->SetActive(false);
}

void Samalot::func3() {
    animPivot->Play("mutqbacacum");
    Invoke("func5", kBoardingDelay);
}

void Samalot::func4() {}

void Samalot::func5() {
    SetPartsEnabled(*Helic, true);
    Helic->GetComponent<PlaneUserControl>()->SetEnabled(true);
    Helic->GetComponent<Rigidbody>()->isKinematic = false;
    Heliccam->SetActive(true);
    Mardcamera->SetActive(false);
    Mardbuttons->SetActive(false);
    Mard->SetActive(false);
    helnel->SetActive(true);
    HelicButton->SetActive(true);
}

// The body stays free, so the aeroplane falls on without its controller. Hiding the bail-out
// control here makes one flight end in exactly one bail-out.
void Samalot::func6() {
    SetPartsEnabled(*Helic, false);
    Helic->GetComponent<PlaneUserControl>()->SetEnabled(false);
    Time::timeScale = kBailOutTimeScale;
    Particl->SetActive(true);
    Heliccam->SetActive(false);
    Mard->transform().SetPosition(kardinatfiqsich->transform().position());
    Mardcamera->SetActive(true);
    Mardbuttons->SetActive(true);
    Mard->SetActive(true);
    helnel->SetActive(false);
    HelicButton->SetActive(false);
    Gmpun->SetActive(true);
    Particl->SetActive(true);
    Helic->SetTag("Untagged");
    Invoke("func7", kBailOutSeconds);
}

void Samalot::func7() {
    Destroy(Helic, kWreckSeconds);
    Destroy(Door);
    Time::timeScale = kAfterFlightTimeScale;
}

// The bail-out destroys Door while the volume stays in the scene: from then on it shows nothing.
void Samalot::OnTriggerEnter(Collider& other) {
    if (Door && other.CompareTag("dambul") && trgNumber == 1) Door->SetActive(true);
}

// Whatever leaves hides the button (the falling aeroplane too, when bailed out near it).
void Samalot::OnTriggerExit(Collider&) {
    if (Door) Door->SetActive(false);
}

void RegisterSamalot() {
    using S = Samalot;
    TypeRegistry::Get()
        .RegisterComponent<S>("Samalot")
        .Field("Door", &S::Door)
        .Field("Helic", &S::Helic)
        .Field("Heliccam", &S::Heliccam)
        .Field("Mard", &S::Mard)
        .Field("Mardbuttons", &S::Mardbuttons)
        .Field("Mardcamera", &S::Mardcamera)
        .Field("helnel", &S::helnel)
        .Field("HelicButton", &S::HelicButton)
        .Field("kardinatfiqsich", &S::kardinatfiqsich)
        .Field("Particl", &S::Particl)
        .Field("Gmpun", &S::Gmpun)
        .Field("animPivot", &S::animPivot)
        .Field("trgNumber", &S::trgNumber)
        .Operation("func3", &S::func3)
        .Operation("func4", &S::func4)
        .Operation("func5", &S::func5)
        .Operation("func6", &S::func6)
        .Operation("func7", &S::func7);
}
