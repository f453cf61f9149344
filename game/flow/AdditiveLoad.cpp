/*
 * Streams a neighbouring scene in next to the current one. Start and the trigger both end in Load,
 * where one flag lets a single request through.
 */
#include "game/flow/AdditiveLoad.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneManager.h"

void AdditiveLoad::Start() {
    loaded = false;
    if (loadOnStart) Load();
}

void AdditiveLoad::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) Load();
}

void AdditiveLoad::Load() {
    if (loaded) return;
    // Set before the load begins, so a second entry while the scene is still streaming in asks for
    // nothing.
    loaded = true;
    engine::SceneManager::LoadSceneAsync(level, engine::LoadSceneMode::Additive);
}

void RegisterAdditiveLoad() {
    engine::TypeRegistry::Get()
        .RegisterComponent<AdditiveLoad>("AdditiveLoad")
        .Field("level", &AdditiveLoad::level)
        .Field("loaded", &AdditiveLoad::loaded)
        .Field("loadOnStart", &AdditiveLoad::loadOnStart);
}
