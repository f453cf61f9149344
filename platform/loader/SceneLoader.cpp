#include "platform/loader/SceneLoader.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

void SceneLoader::LoadScene(std::string_view name) {
    if (loading_) {
        Debug::Log("SceneLoader: already loading \"" + sceneName_ + "\"; \"" + std::string(name) + "\" ignored");
        return;
    }
    loading_ = true;
    sceneName_ = std::string(name);
    if (screen) screen->SetActive(true);
    auto operation = SceneManager::LoadSceneAsync(name);
    operation->allowSceneActivation = false;
    StartCoroutine(Load(std::move(operation), Time::realtimeSinceStartup));
}

Routine SceneLoader::Load(std::shared_ptr<AsyncOperation> operation, float start) {
    while (operation->progress < 0.9f || Time::realtimeSinceStartup - start < minimumSeconds) co_await NextFrame();
    operation->allowSceneActivation = true;
}

}  // namespace engine
