/*
 * Serves three kinds of trigger spot, chosen by coin_tiv when a "dambul" collider enters. The
 * tutorial kind continues through bound operations in a fixed order: Robot_Sard_func moves the
 * pointer and has tivv set sardtiv, and only then does Fire_Sard_func finish. All kinds share the
 * global Time::timeScale, which the tutorial and the restart offer slow down and which
 * Fire_Sard_func and Reload_func set to 1.3.
 */
#include "game/story/Cucadrich_button.h"

#include "game/ads/AdsSystem.h"
#include "game/economy/Point.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

namespace {
constexpr float kTutorialScale = 0.5f, kRestartOfferScale = 0.2f, kAfterScale = 1.3f;
}  // namespace

void Cucadrich_button::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("dambul")) return;
    // The handlers leave coin_tiv alone, so at most one of the three tests holds for an entry.
    if (coin_tiv == 0) StartTutorial();
    if (coin_tiv == 1) TakeCoin();
    if (coin_tiv == 2) OfferRestart();
}

void Cucadrich_button::StartTutorial() {
    Time::timeScale = kTutorialScale;
    Black_Bg->SetActive(true);
    // Mard stays locked until Fire_Sard_func makes it usable again.
    Mard->interactable = false;
    Jet->interactable = false;
    Selector_button->gameObject().SetActive(true);
    cuyctvox->gameObject().SetActive(true);
    cuyctvox->transform().SetPosition(Selector_button->transform().position());
}

void Cucadrich_button::TakeCoin() {
    Coin_SFX->Play();
    Point::AddCoin();
    Destroy(gameObject(), 0.2f);
}

void Cucadrich_button::OfferRestart() {
    Reload_Button->SetActive(true);
    // One second of game time now takes five real seconds, until Reload_func changes the scale.
    Time::timeScale = kRestartOfferScale;
}

// The pointer moves above the robot button; the fire step is allowed a moment later.
void Cucadrich_button::Robot_Sard_func() {
    cuyctvox->transform().SetPosition(Robot_Sard_Button->transform().position() + Vector3(0, 100, 0));
    // Because sardtiv is set by a later call, a Fire_Sard_func that runs in the same moment as
    // this method still finds 0 and returns.
    Invoke("tivv", 0.01f);
}

void Cucadrich_button::tivv() { sardtiv = 1; }

// The end of the tutorial: full speed and a little more, the action music, the controls back.
void Cucadrich_button::Fire_Sard_func() {
    // Keeps the fire button from ending the tutorial before the robot step.
    if (sardtiv != 1) return;
    Time::timeScale = kAfterScale;
    // With the box off, the spot cannot start the tutorial a second time.
    GetComponent<BoxCollider>()->SetEnabled(false);
    Action_Music->gameObject().SetActive(true);
    Action_Music->Play();
    cuyctvox->transform().SetPosition(Fire_Sard_Button->transform().position());
    Black_Bg->SetActive(false);
    Mard->interactable = true;
}

void Cucadrich_button::Reload_func() {
    // The time scale does not belong to the scene; without this the reloaded level would begin at
    // the 0.2 of the restart offer.
    Time::timeScale = kAfterScale;
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex());
    AdsSystem::RequestInterstitial();
}

void RegisterCucadrich_button() {
    TypeRegistry::Get()
        .RegisterComponent<Cucadrich_button>("Cucadrich_button")
        .Field("cuyctvox", &Cucadrich_button::cuyctvox)
        .Field("Selector_button", &Cucadrich_button::Selector_button)
        .Field("Reload_Button", &Cucadrich_button::Reload_Button)
        .Field("Mard", &Cucadrich_button::Mard)
        .Field("Jet", &Cucadrich_button::Jet)
        .Field("Robot_Sard_Button", &Cucadrich_button::Robot_Sard_Button)
        .Field("Fire_Sard_Button", &Cucadrich_button::Fire_Sard_Button)
        .Field("Black_Bg", &Cucadrich_button::Black_Bg)
        .Field("Action_Music", &Cucadrich_button::Action_Music)
        .Field("Coin_SFX", &Cucadrich_button::Coin_SFX)
        .Field("sardtiv", &Cucadrich_button::sardtiv)
        .Field("coin_tiv", &Cucadrich_button::coin_tiv)
        .Operation("Robot_Sard_func", &Cucadrich_button::Robot_Sard_func)
        .Operation("Fire_Sard_func", &Cucadrich_button::Fire_Sard_func)
        .Operation("Reload_func", &Cucadrich_button::Reload_func)
        .Operation("tivv", &Cucadrich_button::tivv);
}
