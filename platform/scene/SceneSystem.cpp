/*
 * Loads, unloads and activates scenes in the current World and keeps a lookup from ids to the
 * objects that scene files brought in. Queued requests wait for EndOfFrame, which reads their
 * files and then carries them out in request order, while LoadNow reads and joins at once. Both
 * paths end in Join, which creates the scene, removes the others for a single load, registers ids
 * and attaches the objects before it raises events. Lookups skip ids whose object is gone, and
 * unloading prunes them.
 */
#include "platform/scene/SceneSystem.h"

#include "platform/core/Format.h"
#include "platform/scene/Content.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

void Emit(const std::string& line) {
    if (Trace::Active()) Trace::Emit(TraceKind::Scene, line);
}

// The scene of objects kept across single loads; scene management never unloads or activates it.
Scene& KeptScene() { return World::Current().dontDestroyOnLoadScene(); }

// Compares addresses, so a Scene that merely copies a loaded scene's name and handle does not
// count as loaded.
bool IsLoaded(const Scene& scene) {
    for (const auto& s : World::Current().scenes())
        if (s.get() == &scene) return true;
    return false;
}

}  // namespace

SceneSystem& SceneSystem::Get() {
    static SceneSystem system;
    return system;
}

void SceneSystem::RunStarted() {
    queue_.clear();
    ids_.clear();
    resources_.clear();
    unloadedActive_.reset();
    // Handlers subscribed in an earlier run are dropped too, so code that wants these events must
    // subscribe again in each run.
    SceneManager::activeSceneChanged.Clear();
    SceneManager::sceneLoaded.Clear();
}

// ---- names --------------------------------------------------------------------------------------

std::optional<std::pair<std::string, int>> SceneSystem::Resolve(std::string_view name, const char* caller) {
    if (Content::SceneFile(name).empty()) {
        Debug::LogError(std::string(caller) + ": no scene named " + Quoted(name) +
                        " in the build order or the scenes folder");
        return std::nullopt;
    }
    return std::pair{std::string(name), Content::BuildIndexOf(name)};
}

std::optional<std::pair<std::string, int>> SceneSystem::Resolve(int buildIndex, const char* caller) {
    const auto& order = Content::buildOrder();
    // With three scenes in the build order, 0 to 2 pass, while -1 and 3 are refused.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(order.size())) {
        Debug::LogError(std::string(caller) + ": no scene at build index " + std::to_string(buildIndex) +
                        " (the build order has " + std::to_string(order.size()) + ")");
        return std::nullopt;
    }
    return std::pair{order[static_cast<size_t>(buildIndex)], buildIndex};
}

std::optional<LoadedFile> SceneSystem::Read(const std::string& name) {
    const std::filesystem::path file = Content::SceneFile(name);
    if (file.empty()) {
        Debug::LogError("LoadScene: the file of the scene " + Quoted(name) + " is gone");
        return std::nullopt;
    }
    std::string error;
    std::optional<LoadedFile> loaded = SceneFile::ReadScene(file, error);
    if (!loaded) Debug::LogError(error);
    return loaded;
}

// ---- requests -----------------------------------------------------------------------------------

void SceneSystem::RequestLoad(std::pair<std::string, int> scene, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
    Request r;
    r.name = std::move(scene.first);
    r.buildIndex = scene.second;
    r.mode = mode;
    r.op = std::move(op);
    queue_.push_back(std::move(r));
}

void SceneSystem::RequestUnload(std::string name) {
    Request r;
    r.unload = true;
    r.name = std::move(name);
    queue_.push_back(std::move(r));
}

void SceneSystem::EndOfFrame() {
    if (queue_.empty()) return;
    // The queue is emptied before any work starts, so a request made by an event handler during a
    // join lands in a fresh queue_ and waits for the next call.
    std::vector<Request> work = std::move(queue_);
    queue_.clear();
    // Loads requested this frame are read now; a bad one drops out with its error line.
    std::erase_if(work, [](Request& r) {
        // Unloads have nothing to read, and a load held over from an earlier frame already has its
        // file, so neither is read again.
        if (r.unload || r.file) return false;
        r.file = Read(r.name);
        if (!r.file) return true;
        // Progress stays at 0.9 while the file is read but not joined, and becomes 1 only after
        // Join.
        if (r.op) r.op->progress = 0.9f;
        return false;
    });
    size_t done = 0;
    for (; done < work.size(); ++done) {
        Request& r = work[done];
        // A held load blocks everything behind it, unloads included, which keeps the request
        // order. With loads A, B (held) and C queued, A joins now, and B and C stay queued with
        // their files already read.
        if (r.op && !r.op->allowSceneActivation) break;
        if (r.unload) {
            Unload(r.name);
            continue;
        }
        Join(r.name, r.buildIndex, r.mode, std::move(*r.file));
        if (r.op) {
            r.op->progress = 1;
            r.op->isDone = true;
        }
    }
    // What waits behind a held load stays ahead of what was requested while scenes joined.
    std::vector<Request> rest(std::make_move_iterator(work.begin() + static_cast<std::ptrdiff_t>(done)),
                              std::make_move_iterator(work.end()));
    for (Request& r : queue_) rest.push_back(std::move(r));
    queue_ = std::move(rest);
}

bool SceneSystem::LoadNow(const std::pair<std::string, int>& scene, LoadSceneMode mode) {
    std::optional<LoadedFile> file = Read(scene.first);
    if (!file) return false;
    Join(scene.first, scene.second, mode, std::move(*file));
    return true;
}

// ---- joining and leaving ------------------------------------------------------------------------

void SceneSystem::Join(const std::string& name, int buildIndex, LoadSceneMode mode, LoadedFile&& file) {
    World& world = World::Current();
    const bool single = mode == LoadSceneMode::Single;
    Emit("load " + Quoted(name) + (single ? " (single)" : " (additive)"));
    // The new scene is created before the old ones go, so the world still has a scene once they
    // are unloaded.
    Scene& scene = world.CreateScene(name, buildIndex);
    if (single) {
        const Scene& previous = world.activeScene();
        // The old active scene is about to be unloaded, so its name, index and handle are copied
        // into a stand-alone Scene that the event can still refer to afterwards.
        unloadedActive_ = std::make_unique<Scene>(previous.name(), previous.buildIndex(), previous.handle());
        const Scene& kept = KeptScene();
        // The scenes to drop are collected first, so the loop over world.scenes() is finished
        // before UnloadScene changes that list.
        std::vector<Scene*> doomed;
        for (const auto& s : world.scenes())
            if (s.get() != &scene && s.get() != &kept) doomed.push_back(s.get());
        for (Scene* s : doomed) {
            if (!s->name().empty()) Emit("unload " + Quoted(s->name()));
            world.UnloadScene(*s);
        }
        ForgetDeadIds();
        world.SetActiveScene(scene);
    }

    world.KeepTemplates(std::move(file.templates));
    for (auto& asset : file.assets) world.KeepAsset(std::move(asset));
    SceneIds entry{scene.handle(), {}};
    // Ids of template objects are left out, so FindById and Ids never report them.
    for (const auto& [id, go] : file.ids)
        if (!go->isTemplate()) entry.ids.emplace(id, Ref<GameObject>(go));
    // Ids are registered before Attach, so any code that runs while the objects are attached can
    // already find them by id.
    ids_.push_back(std::move(entry));
    world.Attach(std::move(file.objects), scene);

    // For a single load activeSceneChanged comes before sceneLoaded; an additive load leaves the
    // active scene alone and raises only sceneLoaded.
    if (single) ActiveChanged(*unloadedActive_);
    world.Guard(nullptr, "sceneLoaded", [&] { SceneManager::sceneLoaded.Raise(scene, mode); });
}

void SceneSystem::Unload(const std::string& name) {
    World& world = World::Current();
    const Scene& kept = KeptScene();
    Scene* target = nullptr;
    int loaded = 0;
    for (const auto& s : world.scenes()) {
        if (s.get() == &kept) continue;
        ++loaded;
        // If several loaded scenes share the name, the first in the world's order is taken; the
        // loop still runs to the end because the count of loaded scenes is needed below.
        if (!target && s->name() == name) target = s.get();
    }
    if (!target) {
        Debug::LogError("UnloadScene: the scene " + Quoted(name) + " is not loaded");
        return;
    }
    if (loaded == 1) {
        Debug::LogError("UnloadScene: " + Quoted(name) + " is the only loaded scene");
        return;
    }
    // This has to be settled before UnloadScene, after which target may no longer be used.
    const bool wasActive = target == &world.activeScene();
    if (wasActive) unloadedActive_ = std::make_unique<Scene>(target->name(), target->buildIndex(), target->handle());
    Emit("unload " + Quoted(name));
    world.UnloadScene(*target);
    ForgetDeadIds();
    // The world's active scene is read again inside ActiveChanged, so the event reports whichever
    // scene is active after the unload.
    if (wasActive) ActiveChanged(*unloadedActive_);
}

bool SceneSystem::SetActive(Scene& scene) {
    World& world = World::Current();
    if (&scene == &KeptScene() || !IsLoaded(scene)) return false;
    Scene& previous = world.activeScene();
    // Activating the scene that is already active succeeds without raising an event.
    if (&scene == &previous) return true;
    world.SetActiveScene(scene);
    ActiveChanged(previous);
    return true;
}

void SceneSystem::ActiveChanged(Scene& previous) {
    World& world = World::Current();
    Scene& now = world.activeScene();
    Emit("active scene " + Quoted(now.name()));
    world.Guard(nullptr, "activeSceneChanged", [&] { SceneManager::activeSceneChanged.Raise(previous, now); });
}

// ---- ids ----------------------------------------------------------------------------------------

GameObject* SceneSystem::FindById(std::string_view id) const {
    // Newest scene first: if A and then B were loaded and both have an id "door", B's object is
    // returned. Once B's door is destroyed the search falls through to A's.
    for (auto it = ids_.rbegin(); it != ids_.rend(); ++it)
        if (auto found = it->ids.find(id); found != it->ids.end() && found->second) return found->second.get();
    return nullptr;
}

std::vector<std::string> SceneSystem::Ids() const {
    std::vector<std::string> out;
    for (const SceneIds& entry : ids_)
        for (const auto& [id, go] : entry.ids)
            if (go) out.push_back(id);
    // Sorting brings equal ids from different scenes together, which std::unique needs in order to
    // drop the repeats.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void SceneSystem::ForgetDeadIds() {
    for (SceneIds& entry : ids_) std::erase_if(entry.ids, [](const auto& pair) { return !pair.second; });
    // Runs after the dead ids are removed, so a scene whose last object is gone loses its entry as
    // well.
    std::erase_if(ids_, [](const SceneIds& entry) { return entry.ids.empty(); });
}

}  // namespace engine
