/*
 * Offers scene loading as static calls that hold no state but the two events. The loading calls
 * resolve the name or build index at once through SceneSystem and pass on only a scene that was
 * found, either as a request for later or, with LoadNow, for immediate loading. Queries about
 * loaded scenes go to the current World.
 */
#include "platform/scene/SceneManager.h"

#include "platform/scene/SceneSystem.h"

namespace engine {

Event<Scene&, Scene&> SceneManager::activeSceneChanged;
Event<Scene&, LoadSceneMode> SceneManager::sceneLoaded;

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (auto scene = SceneSystem::Resolve(name, "LoadScene")) SceneSystem::Get().RequestLoad(std::move(*scene), mode, nullptr);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (auto scene = SceneSystem::Resolve(buildIndex, "LoadScene"))
        SceneSystem::Get().RequestLoad(std::move(*scene), mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // Made before the name is resolved, so the caller gets a usable object even for a bad name; it
    // then keeps progress 0 and isDone false. The request shares ownership, so the caller may drop
    // its handle.
    auto op = std::make_shared<AsyncOperation>();
    if (auto scene = SceneSystem::Resolve(name, "LoadSceneAsync")) SceneSystem::Get().RequestLoad(std::move(*scene), mode, op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (auto scene = SceneSystem::Resolve(buildIndex, "LoadSceneAsync"))
        SceneSystem::Get().RequestLoad(std::move(*scene), mode, op);
    return op;
}

// The name is copied because the request is carried out after the caller's view may be gone.
void SceneManager::UnloadScene(std::string_view name) { SceneSystem::Get().RequestUnload(std::string(name)); }

Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }

bool SceneManager::SetActiveScene(Scene& scene) { return SceneSystem::Get().SetActive(scene); }

Scene* SceneManager::GetSceneByName(std::string_view name) {
    // The first match wins when scenes share a name; the World keeps ownership.
    for (const auto& s : World::Current().scenes())
        if (s->name() == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    World& world = World::Current();
    // Compared by address, so a scene that merely has the same name is still counted.
    const Scene& kept = world.dontDestroyOnLoadScene();
    int count = 0;
    for (const auto& s : world.scenes())
        if (s.get() != &kept) ++count;
    return count;
}

bool SceneManager::LoadNow(std::string_view name, LoadSceneMode mode) {
    auto scene = SceneSystem::Resolve(name, "LoadScene");
    return scene && SceneSystem::Get().LoadNow(*scene, mode);
}

bool SceneManager::LoadNow(int buildIndex, LoadSceneMode mode) {
    auto scene = SceneSystem::Resolve(buildIndex, "LoadScene");
    return scene && SceneSystem::Get().LoadNow(*scene, mode);
}

GameObject* SceneManager::FindById(std::string_view id) { return SceneSystem::Get().FindById(id); }
std::vector<std::string> SceneManager::LoadedIds() { return SceneSystem::Get().Ids(); }

void SceneManager::Install() { World::Current().AddSystem(SceneSystem::Get()); }

}  // namespace engine
