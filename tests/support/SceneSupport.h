#pragma once
// Scene helpers for the suites that link the scene package: scene text read as a scene file and
// attached, and objects and components found by their scene ids.
#include "tests/support/TempFolder.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

// Reads `json` as a scene file and attaches its objects to the active scene, keeping its assets: the
// ids of its objects, or nothing with `error` set.
inline std::optional<std::map<std::string, engine::GameObject*>> AttachScene(std::string_view json,
                                                                             std::string& error) {
    const TempFolder folder("samcity-scene-text");
    std::optional<engine::LoadedFile> loaded = engine::SceneFile::ReadScene(folder.Write("scene.json", json), error);
    if (!loaded) return std::nullopt;
    for (auto& asset : loaded->assets) engine::World::Current().KeepAsset(std::move(asset));
    engine::World::Current().Attach(std::move(loaded->objects), engine::World::Current().activeScene());
    return loaded->ids;
}

// The object of a loaded scene with the id `id`; throws when there is none.
inline engine::GameObject& ObjectById(std::string_view id) {
    engine::GameObject* go = engine::SceneManager::FindById(id);
    if (!go) throw std::runtime_error("no object with the id " + std::string(id));
    return *go;
}

// Its component of type T; throws when there is none.
template <class T>
T& ComponentById(std::string_view id) {
    engine::Ref<T> c = ObjectById(id).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + std::string(id));
    return *c;
}

}  // namespace testsupport
