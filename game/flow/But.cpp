/*
 * Carries out what the menu's buttons ask for, each as an operation registered by name. The
 * mini-game operations share Prefb: MiniGame fills it, restart and exit destroy what it holds, and
 * restart fills it again. ShowMenu keeps the menu's parts in step around them. The store
 * operations differ just in the key they pass to OpenStorePage.
 */
#include "game/flow/But.h"

#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

// Scenes are addressed by build position here and in pilot, so reordering the build list changes
// where these buttons lead.
void But::startGame() { SceneManager::LoadScene(1); }

void But::pilot() { SceneManager::LoadScene(3); }

// Loading by the active scene's own name makes this a restart of whichever scene the button is in;
// being asynchronous, it does not block the call.
void But::rlod1() { SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().name()); }

void But::exitGame() { Application::Quit(); }

// The menu's canvas, camera and input shown or hidden together; the panel only when asked.
void But::ShowMenu(bool on, bool withPanel) {
    Canvas->SetActive(on);
    // Only the camera component is switched; the object in menuCanvas stays active.
    menuCanvas->GetComponent<Camera>()->SetEnabled(on);
    Event->SetActive(on);
    if (withPanel) Panel->SetActive(on);
}

// The instance is kept in Prefb so that a restart or exit can destroy it. The result of the load
// is dereferenced, so a resource called "MiniGame" has to exist.
void But::NewMiniGame() { Prefb = Instantiate(*Resources::Load("MiniGame")); }

void But::DestroyEnemies() {
    // Enemies are found by tag and not through Prefb, so those that are not part of the
    // mini-game's own object go too.
    for (const Ref<GameObject>& enemy : GameObject::FindGameObjectsWithTag("Enemy")) Destroy(enemy);
}

void But::MiniGame() {
    ShowMenu(false, true);
    NewMiniGame();
}

// The enemies of the previous round go before the new round is made, so only its own remain.
void But::MiniGameRestart() {
    Destroy(Prefb);
    // The panel is left as it is, since MiniGame already hid it when the first round began.
    ShowMenu(false, false);
    DestroyEnemies();
    NewMiniGame();
    // The scale acts on all game time, not just the mini-game: at 1.3, a delay of 1.3 s of game
    // time passes in 1 s of real time. MiniGameExit sets the same value, so the menu runs at it as
    // well.
    Time::timeScale = 1.3f;
}

void But::MiniGameExit() {
    Destroy(Prefb);
    ShowMenu(true, true);
    DestroyEnemies();
    Time::timeScale = 1.3f;
}

// These work in pairs on the animator of this component's own object: the flag stays set until the
// partner operation clears it.
void But::CamButtonUp() { GetComponent<Animator>()->SetBool("UpDown", true); }
void But::CamButtonUp2() { GetComponent<Animator>()->SetBool("UpDown", false); }
void But::CamBrake() { GetComponent<Animator>()->SetBool("Brake", true); }
void But::CamBrake2() { GetComponent<Animator>()->SetBool("Brake", false); }

// Each store operation opens the address the settings give under its own name.
void But::OpenStorePage(const char* operation) {
    const auto& pages = Device::current().storePages;
    const auto page = pages.find(operation);
    // A missing address is logged under the operation's name and nothing opens, so a gap in the
    // settings costs one button and not the menu.
    if (page == pages.end()) {
        Debug::LogError(std::string("But.") + operation + ": settings.json gives no store page address for " + operation);
        return;
    }
    Application::OpenURL(page->second);
}

// The strings are keys into the settings, so renaming one here means renaming it there too.
void But::Moregames() { OpenStorePage("Moregames"); }
void But::RateUs() { OpenStorePage("RateUs"); }
void But::Vexadrome() { OpenStorePage("Vexadrome"); }
void But::Vexadrome1() { OpenStorePage("Vexadrome1"); }
void But::Brackenhill2() { OpenStorePage("Brackenhill2"); }
void But::Lunmore2() { OpenStorePage("Lunmore2"); }
void But::Pellowisp() { OpenStorePage("Pellowisp"); }

void But::Continue() {}

void RegisterBut() {
    TypeRegistry::Get()
        .RegisterComponent<But>("But")
        .Field("menuCanvas", &But::menuCanvas)
        .Field("Canvas", &But::Canvas)
        .Field("Event", &But::Event)
        .Field("Prefb", &But::Prefb)
        .Field("Panel", &But::Panel)
        .Operation("startGame", &But::startGame)
        .Operation("pilot", &But::pilot)
        .Operation("rlod1", &But::rlod1)
        .Operation("exitGame", &But::exitGame)
        .Operation("MiniGame", &But::MiniGame)
        .Operation("MiniGameRestart", &But::MiniGameRestart)
        .Operation("MiniGameExit", &But::MiniGameExit)
        .Operation("CamButtonUp", &But::CamButtonUp)
        .Operation("CamButtonUp2", &But::CamButtonUp2)
        .Operation("CamBrake", &But::CamBrake)
        .Operation("CamBrake2", &But::CamBrake2)
        .Operation("Moregames", &But::Moregames)
        .Operation("RateUs", &But::RateUs)
        .Operation("Vexadrome", &But::Vexadrome)
        .Operation("Vexadrome1", &But::Vexadrome1)
        .Operation("Brackenhill2", &But::Brackenhill2)
        .Operation("Lunmore2", &But::Lunmore2)
        .Operation("Pellowisp", &But::Pellowisp)
        .Operation("Continue", &But::Continue);
}
