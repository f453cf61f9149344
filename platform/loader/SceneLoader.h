#pragma once
// SceneLoader: the loading-screen scene loader. LoadScene(name) shows the loading screen (the
// `screen` object, when set), starts loading the scene asynchronously with its activation held, and
// lets it activate once it has loaded and at least `minimumSeconds` of real time have passed since
// the request, so a fast load still shows the screen for a moment. A second request while one is
// under way is ignored with a log line. A bad scene name leaves the screen up and logs the error of
// the scene manager. Scenes bind it to buttons as "@id:SceneLoader.LoadScene(\"Scene\")".
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/scene/SceneManager.h"

#include <memory>
#include <string>

namespace engine {

class SceneLoader : public Component {
public:
    float minimumSeconds = 0.5f;
    Ref<GameObject> screen;

    void LoadScene(const std::string& name);
    bool loading() const { return loading_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend void RegisterLoaderTypes();
    Routine Load(std::shared_ptr<AsyncOperation> operation, float start);
    bool loading_ = false;
    std::string sceneName_;
};

}  // namespace engine
