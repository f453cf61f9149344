#pragma once
// SceneSystem: the state behind SceneManager and Resources for one run: the queue of scene
// requests carried out at the end of the frame, the ids of the loaded scenes' objects, and the
// resources read so far. Internal to platform/scene; SceneManager.h describes the behaviour.
#include "platform/core/World.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneSystem final : public EngineSystem {
public:
    static SceneSystem& Get();

    void RunStarted() override;
    void EndOfFrame() override;

    // A scene name that has a file, with its build index (-1 outside the build order); or an error
    // line naming the caller and nothing.
    static std::optional<std::pair<std::string, int>> Resolve(std::string_view name, const char* caller);
    static std::optional<std::pair<std::string, int>> Resolve(int buildIndex, const char* caller);

    void RequestLoad(std::pair<std::string, int> scene, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
    void RequestUnload(std::string name);
    bool LoadNow(const std::pair<std::string, int>& scene, LoadSceneMode mode);
    bool SetActive(Scene& scene);
    GameObject* FindById(std::string_view id) const;
    std::vector<std::string> Ids() const;
    std::map<std::string, Ref<GameObject>, std::less<>>& resources() { return resources_; }

private:
    struct Request {
        bool unload = false;
        std::string name;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> op;  // async loads only
        std::optional<LoadedFile> file;      // read, waiting to join
    };
    struct SceneIds {
        int sceneHandle;
        std::map<std::string, Ref<GameObject>, std::less<>> ids;
    };

    static std::optional<LoadedFile> Read(const std::string& name);
    void Join(const std::string& name, int buildIndex, LoadSceneMode mode, LoadedFile&& file);
    void Unload(const std::string& name);
    void ActiveChanged(Scene& previous);
    void ForgetDeadIds();

    std::vector<Request> queue_;
    std::vector<SceneIds> ids_;  // oldest first
    std::map<std::string, Ref<GameObject>, std::less<>> resources_;
    std::unique_ptr<Scene> unloadedActive_;  // the scene a single load replaced, as events report it
};

}  // namespace engine
