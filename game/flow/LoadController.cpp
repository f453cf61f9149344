/*
 * Loads the garage scene from a coroutine, so the loading screen keeps running meanwhile.
 */
#include "game/flow/LoadController.h"

#include "platform/core/TypeRegistry.h"
#include "platform/scene/SceneManager.h"

void LoadController::Start() { StartCoroutine(LoadGarage()); }

engine::Routine LoadController::LoadGarage() {
    co_await engine::WaitForSeconds(3);
    auto operation = engine::SceneManager::LoadSceneAsync("MenuGarage 2");
    operation->allowSceneActivation = false;
    // While activation is held, progress stops at 0.9 and isDone stays false, so the loop ends
    // only because activation is allowed inside it.
    while (!operation->isDone) {
        if (operation->progress == 0.9f) operation->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
}

void RegisterLoadController() { engine::TypeRegistry::Get().RegisterComponent<LoadController>("LoadController"); }
