/*
 * LoadScene marks the loader busy, shows the screen and starts the load, then hands the operation
 * to the Load coroutine, which checks it once a frame until activation may go ahead.
 */
#include "platform/loader/SceneLoader.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

void SceneLoader::LoadScene(const std::string& name) {
    if (loading_) {
        Debug::Log("SceneLoader: already loading \"" + sceneName_ + "\"; \"" + name + "\" ignored");
        return;
    }
    loading_ = true;
    sceneName_ = name;
    if (screen) screen->SetActive(true);
    auto operation = SceneManager::LoadSceneAsync(name);
    // Set before the coroutine starts, so activation is held from the outset.
    operation->allowSceneActivation = false;
    StartCoroutine(Load(std::move(operation), Time::realtimeSinceStartup));
}

// Taking the pointer by value keeps the operation alive while the coroutine is suspended.
Routine SceneLoader::Load(std::shared_ptr<AsyncOperation> operation, float start) {
    while (operation->progress < 0.9f || Time::realtimeSinceStartup - start < minimumSeconds) co_await NextFrame();
    operation->allowSceneActivation = true;
}

}  // namespace engine
