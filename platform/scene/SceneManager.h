#pragma once
// SceneManager: loading scenes by name or build index, the active scene, and scene events.
//
// - LoadScene (single): at the end of the current frame every object not kept by DontDestroyOnLoad
//   is destroyed (OnDisable, OnDestroy; their scheduled operations and routines dropped), then the
//   new scene is read and joins the world (Awake, OnEnable) and becomes the active scene.
// - Additive: the scene joins beside the loaded ones; the active scene stays.
// - LoadSceneAsync: the file is read at the end of the frame it was requested in (progress 0.9);
//   the scene is activated at that frame's end if allowSceneActivation is true, otherwise at the end
//   of the first frame after it becomes true (progress 1, isDone).
// - After a scene joins, sceneLoaded is raised; when the active scene changes, activeSceneChanged.
// - A name that is neither in the build order nor in scenes/ is an error line, and so is a scene
//   file with bad content: nothing is unloaded or loaded then.
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(std::string_view name);  // at the end of the frame

    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);  // a loaded scene, or null
    static int sceneCount();

    static Event<Scene&, Scene&> activeSceneChanged;  // (previous, new)
    static Event<Scene&, LoadSceneMode> sceneLoaded;

    // Loads at once, outside the frame (the application's start and the runner's `load`). False
    // with an error line when the name or the content is bad.
    static bool LoadNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // The live object a scene file gave this id, searching loaded scenes newest first; or null.
    static GameObject* FindById(std::string_view id);
    // Hooks the manager into the frame (once per process).
    static void Install();
};

// Resources::Load("Name"): the object of content/resources/Name.json, read once per run and kept
// as a template (instantiate it to use it); an empty Ref and an error line when missing or bad.
class Resources {
public:
    static Ref<GameObject> Load(std::string_view name);
};

}  // namespace engine
