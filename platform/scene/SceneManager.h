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
// - Requests are carried out in the order they were made; one held at 0.9 holds those after it. A
//   request made while a scene joins (in Awake, say) is carried out at the next frame's end.
// - A single load makes the new scene active before its objects wake, so what they create lands in
//   it. After a scene joins, activeSceneChanged is raised if the active scene changed (previous,
//   new; the previous one of a single load is a record of the unloaded scene), then sceneLoaded.
//   Both lose their listeners when a run starts.
// - A name that is neither in the build order nor in scenes/ is an error line, and so is a scene
//   file with bad content: nothing is unloaded or loaded then (an async operation of a bad name or
//   bad content never advances).
// Each load, unload and change of the active scene emits a trace line of kind Scene:
// `load "Depi City" (single)`, `unload "Language"`, `active scene "Depi City"`.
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
    // At the end of the frame. The only loaded scene cannot be unloaded.
    static void UnloadScene(std::string_view name);

    static Scene& GetActiveScene();
    // False for a scene that is not loaded, or the DontDestroyOnLoad scene.
    static bool SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);  // a loaded scene, or null
    static int sceneCount();                               // loaded scenes, DontDestroyOnLoad aside

    static Event<Scene&, Scene&> activeSceneChanged;  // (previous, new)
    static Event<Scene&, LoadSceneMode> sceneLoaded;

    // Loads at once, outside the frame (the application's start and the runner's `load`). False
    // with an error line when the name or the content is bad.
    static bool LoadNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // The live object a scene file gave this id, searching loaded scenes newest first; or null.
    // Objects moved to DontDestroyOnLoad keep their id.
    static GameObject* FindById(std::string_view id);
    // The ids of live objects in the loaded scenes, sorted (for messages that suggest one).
    static std::vector<std::string> LoadedIds();
    // Hooks the manager into the frame (once per process; again is harmless).
    static void Install();
};

// Resources::Load("Name"): the object of content/resources/Name.json, read once per run and kept
// as a template (instantiate it to use it); an empty Ref and an error line when missing or bad.
class Resources {
public:
    static Ref<GameObject> Load(std::string_view name);
};

}  // namespace engine
