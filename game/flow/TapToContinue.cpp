/*
 * Runs the splash on two timers alone; no input is read.
 */
#include "game/flow/TapToContinue.h"

#include "platform/core/TypeRegistry.h"
#include "platform/scene/SceneManager.h"

void TapToContinue::Start() {
    // Both delays count from the start, not from each other, so blackBg is up for 2 s before the
    // load begins.
    Invoke("Fade", 2);
    Invoke("StartScene", 4);
}

void TapToContinue::Fade() {
    blackBg->SetActive(true);
    for (const auto& p : particles) p->Stop();
}

void TapToContinue::StartScene() { engine::SceneManager::LoadScene(2); }

void RegisterTapToContinue() {
    engine::TypeRegistry::Get()
        .RegisterComponent<TapToContinue>("TapToContinue")
        .Field("blackBg", &TapToContinue::blackBg)
        .Field("particles", &TapToContinue::particles)
        .Operation("Fade", &TapToContinue::Fade)
        .Operation("StartScene", &TapToContinue::StartScene);
}
