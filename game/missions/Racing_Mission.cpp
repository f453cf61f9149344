/*
 * Runs a race from the starting prompt to the completion panel as a chain of delayed calls.
 * Trig_tiv decides what an entry means: 0 opens the prompt, 1 begins the finish.
 * Racing_Start_Invoke leads through Start_Tver and Start_Racing to Finish_Trig, and Finish_invoke
 * leads to Finish. The recorded car must be set before the chain starts, because Start_Tver moves
 * it without a test.
 */
#include "game/missions/Racing_Mission.h"

#include "game/missions/PlayerCar.h"

#include "platform/animation/Animator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"

using engine::Vector3;

namespace {

// Where the player's car is put on the starting grid.
const Vector3 kGridPosition{294.79f, 18.42f, 1017.4f};
// A turn of -78.35 degrees is the same heading as 281.65.
const Vector3 kGridRotation{0.f, -78.35f, 0.f};

constexpr float kFadeSeconds = 1;       // fade before the numbers, and before the completion panel
constexpr float kNumbersSeconds = 3;    // countdown numbers before the rival is released
// Counted from Start_Racing, so the collider is enabled 1 + 3 + 25 = 29 seconds after
// Racing_Start_Invoke.
constexpr float kFinishClosedSeconds = 25;

}  // namespace

// The start records the car and opens the prompt only for the player's car; the finish counts any
// collider once the car it recorded is the player's.
void Racing_Mission::OnTriggerEnter(engine::Collider& other) {
    const bool playerTag = other.CompareTag("Player");
    // Recorded before the driver test, which looks at the recorded car and not at the collider
    // that entered.
    if (playerTag) My_Car_Trans = engine::Ref<engine::GameObject>(other.gameObject());
    if (!missions::IsPlayersCar(My_Car_Trans)) return;
    if (Trig_tiv == 0 && playerTag) {
        Canvas_car->SetEnabled(false);
        Start_Button->gameObject().SetActive(true);
        Blure_Effect->SetEnabled(true);
        Blure_Effect->Play("Blure_Anim");
        Start_Button->Play("Racing_Anim");
    }
    // Each further entry schedules another Finish, which only sets the same states again.
    if (Trig_tiv == 1) Finish_invoke();
}

void Racing_Mission::Racing_Start_Invoke() {
    Mut_Bacacum->Play("Mtecucich 0");
    // Switched off for the length of the race; Finish switches it back on.
    Ai_Controller->SetActive(false);
    Invoke("Start_Tver", kFadeSeconds);
}

void Racing_Mission::Start_Tver() {
    Start_Number_Anim->Play("Tver");
    Arrow->SetActive(true);
    Smoke_Effect->SetActive(true);
    Car_Other_Player->SetActive(true);
    My_Car_Trans->transform().SetPosition(kGridPosition);
    My_Car_Trans->transform().SetEulerAngles(kGridRotation);
    Invoke("Start_Racing", kNumbersSeconds);
}

void Racing_Mission::Start_Racing() {
    // A kinematic body ignores forces, so clearing the flag is what lets physics move the rival.
    Car_Other_Player->GetComponent<engine::Rigidbody>()->isKinematic = false;
    Car_Other_Player->SetActive(true);
    Canvas_car->SetEnabled(true);
    Blure_Effect->SetEnabled(true);
    Blure_Effect->Play("Blure_Anim minus");
    Invoke("Finish_Trig", kFinishClosedSeconds);
}

// Enables the box collider on the smoke object, which Start_Tver has already shown.
void Racing_Mission::Finish_Trig() { Smoke_Effect->GetComponent<engine::BoxCollider>()->SetEnabled(true); }

void Racing_Mission::Finish_invoke() {
    Mut_Bacacum->Play("Mtecucich 0");
    Invoke("Finish", kFadeSeconds);
}

// Hides what the race had shown, the rival, smoke and arrow included, and opens the completion
// panel.
void Racing_Mission::Finish() {
    Car_Other_Player->SetActive(false);
    Start_Number_Anim->gameObject().SetActive(false);
    Start_Button->gameObject().SetActive(false);
    Ai_Controller->SetActive(true);
    Smoke_Effect->SetActive(false);
    Mission_Completed_Racing->SetActive(true);
    Arrow->SetActive(false);
}

void RegisterRacing_Mission() {
    using R = Racing_Mission;
    // Start_Tver, Start_Racing, Finish_Trig and Finish are also named in Invoke calls, so both
    // spellings must match.
    engine::TypeRegistry::Get()
        .RegisterComponent<R>("Racing_Mission")
        .Field("Car_Other_Player", &R::Car_Other_Player)
        .Field("Mut_Bacacum", &R::Mut_Bacacum)
        .Field("Start_Number_Anim", &R::Start_Number_Anim)
        .Field("My_Car_Trans", &R::My_Car_Trans)
        .Field("Start_Button", &R::Start_Button)
        .Field("Blure_Effect", &R::Blure_Effect)
        .Field("Canvas_car", &R::Canvas_car)
        .Field("Arrow", &R::Arrow)
        .Field("Ai_Controller", &R::Ai_Controller)
        .Field("Smoke_Effect", &R::Smoke_Effect)
        .Field("Mission_Completed_Racing", &R::Mission_Completed_Racing)
        .Field("Trig_tiv", &R::Trig_tiv)
        .Operation("Racing_Start_Invoke", &R::Racing_Start_Invoke)
        .Operation("Start_Tver", &R::Start_Tver)
        .Operation("Start_Racing", &R::Start_Racing)
        .Operation("Finish_Trig", &R::Finish_Trig)
        .Operation("Finish_invoke", &R::Finish_invoke)
        .Operation("Finish", &R::Finish);
}
