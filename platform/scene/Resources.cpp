/*
 * Loads a named resource file once, hands its assets and objects to the current World, and answers
 * later calls from a cache.
 */
#include "platform/scene/Content.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneSystem.h"

namespace engine {

Ref<GameObject> Resources::Load(std::string_view name) {
    auto& cache = SceneSystem::Get().resources();
    // An entry whose Ref tests false is no hit: the file is read again and the entry replaced.
    // Failures are not cached.
    if (auto it = cache.find(name); it != cache.end() && it->second) return it->second;
    const std::filesystem::path file = Content::ResourceFile(name);
    if (file.empty()) {
        Debug::LogError("Resources.Load: no resource named \"" + std::string(name) + "\"");
        return {};
    }
    std::string error;
    std::optional<LoadedFile> loaded = SceneFile::ReadResource(file, error);
    if (!loaded) {
        Debug::LogError(error);
        return {};
    }
    World& world = World::Current();
    for (auto& asset : loaded->assets) world.KeepAsset(std::move(asset));
    // Taken before the objects are moved away; the root is first because parents are added before
    // children.
    Ref<GameObject> root(loaded->objects.objects.front().get());
    world.KeepTemplates(std::move(loaded->objects));
    cache[std::string(name)] = root;
    return root;
}

}  // namespace engine
