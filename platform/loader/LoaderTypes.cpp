/*
 * Registers the core types and then SceneLoader with its fields and its LoadScene operation; the
 * static flag makes repeated calls do nothing.
 */
#include "platform/loader/LoaderTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/loader/SceneLoader.h"

namespace engine {

void RegisterLoaderTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    // The members loading_ and sceneName_ are private and can be named here only because
    // SceneLoader declares this function a friend.
    TypeRegistry::Get()
        .RegisterComponent<SceneLoader>("SceneLoader")
        .Field("minimumSeconds", &SceneLoader::minimumSeconds)
        .Field("screen", &SceneLoader::screen)
        .Field("loading", &SceneLoader::loading_)
        .Field("sceneName", &SceneLoader::sceneName_)
        .Operation("LoadScene", &SceneLoader::LoadScene);
}

}  // namespace engine
