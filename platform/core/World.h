#pragma once
// World: the engine's runtime state for one application run, and the frame loop.
//
// The lifecycle rules every component relies on are written once, in Component.h; World carries them
// out. One frame, given its real duration dt, runs these steps:
//  1. Game time advances by dt x timeScale (Time::deltaTime; Time::unscaledDeltaTime is dt), the
//     systems' BeginFrame runs (input takes the events queued since the last frame), then Start runs
//     for the components due to start.
//  2. Physics steps of 0.02 s of game time, as many as the accumulated game time allows, at most
//     0.3333 s of game time per frame (the rest of a larger backlog is dropped). Each step runs
//     FixedUpdate, then the systems' FixedStep (physics integrates, then reports what it collected).
//  3. Update.
//  4. Scheduled operations that are due (Scheduler), then routines that can resume (Routines).
//  5. The systems' AfterRoutines (tweens); then LateUpdate; then OnGUI.
//  6. End of frame: tasks posted to the main thread, due and pending destroys, then the systems'
//     EndOfFrame (a requested scene load).
// Every callback runs under Guard, the one containment rule: an exception is logged as one error
// line naming the component, the callback and (for an empty Ref) the field, and the game goes on.
#include "platform/core/Debug.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;
class Scheduler;
class Routines;

// A platform part that takes part in the frame (physics, tweens, scene loading).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void RunStarted() {}     // a new application run: forget everything of the last one
    virtual void BeginFrame() {}     // frame step 1, after the clocks advance and before Start (input)
    virtual void FixedStep() {}      // after FixedUpdate of each physics step
    virtual void AfterRoutines() {}  // frame step 5, before LateUpdate
    virtual void EndOfFrame() {}     // frame step 6, after destroys
    virtual void RunEnded() {}
};

// Objects built outside the world (a scene file being read, a clone being made), parent first; they
// join a scene with World::Attach, or become templates with World::KeepTemplates.
struct Detached {
    Detached();
    Detached(Detached&&) noexcept;
    Detached& operator=(Detached&&) noexcept;
    ~Detached();
    std::vector<std::unique_ptr<GameObject>> objects;
    GameObject& Add(std::string name);  // a new object with its Transform
    std::vector<GameObject*> Roots() const;
};

class World {
public:
    static World& Current();

    // Application runs. BeginRun ends the current run, resets the clocks and class-wide state, and
    // leaves one empty, untitled active scene.
    void BeginRun();
    // Destroys every object of every scene (OnDisable, OnDestroy), as at quit; the active scene goes
    // last, and objects that the dying ones create meanwhile are destroyed too.
    void EndRun();
    bool running() const { return running_; }

    void Frame(float dt);
    // The run's clocks at full precision; Time::time and Time::unscaledTime are their float readings.
    // Due times (Invoke, timed destroys, timed waits) are kept and compared on these, so they stay
    // exact to the frame however long the run.
    double gameTime() const { return gameTime_; }
    double realTime() const { return unscaledTime_; }
    void AddSystem(EngineSystem& system);  // once per process; called in the order added

    // Scenes
    Scene& CreateScene(std::string name, int buildIndex);
    void UnloadScene(Scene& scene);  // destroys its objects now, with any they create meanwhile
    // Between runs (before the first, after quit) there is none: a std::logic_error then.
    Scene& activeScene() const;
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    Scene& dontDestroyOnLoadScene();  // made on first use
    Scene* findDontDestroyOnLoadScene() const { return ddolScene_; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

    // Objects
    // Moves detached objects into the scene and indexes them: those without a parent become the
    // scene's last roots, those already parented to a live object stay under it. Then runs
    // Awake/OnEnable for those active in the hierarchy, parent first.
    void Attach(Detached&& detached, Scene& scene);
    // Keeps detached objects for the rest of the run as templates: never live, never found.
    void KeepTemplates(Detached&& detached);
    void KeepAsset(std::unique_ptr<Object> asset);
    // A copy of a hierarchy, with references inside it remapped to the copy.
    Detached Clone(const GameObject& original);
    void Destroy(Object& object, float delay);
    void MoveToScene(GameObject& root, Scene& scene);

    // Lookups
    GameObject* Find(std::string_view nameOrPath) const;  // active objects only
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    std::vector<Ref<GameObject>> FindAllRefsWithTag(std::string_view tag) const;  // the same, as references
    void ForEachLiveComponent(const std::function<void(Component&)>& fn) const;
    // Changes whenever a component joins or leaves the live world: what caches a search over them
    // is good while it reads the same.
    uint64_t membershipVersion() const { return membershipVersion_; }

    // Runs f under the engine's error containment; false when it threw.
    template <class F>
    bool Guard(const Object* who, std::string_view callback, F&& f) {
        // Whose callback runs, for messages made meanwhile (a time-scale change names it).
        const Object* const outer = guarded_;
        guarded_ = who;
        bool ok = true;
        try {
            f();
        } catch (const MissingReferenceError& e) {
            ReportMissing(who, callback, e);
            ok = false;
        } catch (const std::exception& e) {
            ReportFault(who, callback, e.what());
            ok = false;
        } catch (...) {
            ReportFault(who, callback, "unknown exception");
            ok = false;
        }
        guarded_ = outer;
        return ok;
    }
    // Thread-safe: f runs on the main thread at the end of the current or next frame.
    void Post(std::function<void()> f);

    Scheduler& scheduler() { return *scheduler_; }
    Routines& routines() { return *routines_; }

    World();
    ~World();

private:
    // The engine's own hooks: the core types report their changes here.
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class TimeScale;
    void OnActiveChanged(GameObject& go);
    void OnEnabledChanged(Component& c);
    void OnComponentAdded(Component& c);
    void OnTagChanged(GameObject& go, uint32_t oldTag);
    void OnParentChanged(GameObject& go, Transform* oldParent);
    // The transcript line of a time-scale change, naming the callback running now (none: the engine).
    void TimeScaleChanged();

    void DeliverOnEnable(Component& c);   // OnEnable, unless it was delivered and OnDisable not yet
    void DeliverOnDisable(Component& c);  // OnDisable, if OnEnable was delivered
    void RefreshActive(GameObject& go, bool parentActive);
    void Awaken(Component& c);
    bool ReadyForFrame(Component& c);  // starts c first if it has not started
    bool StartForFrame(Component& c);
    // Sets the object's activeInHierarchy, its components' copy of it, and makes its tag's answer stale.
    void SetActiveInHierarchy(GameObject& go, bool on);
    template <class F>
    void ForEachReady(int slot, const char* callback, F&& call);
    void Track(Component& c);               // appends c to components_ and the lists below
    void Index(Component& c, uint32_t at);  // c, at its place in components_, joins the lists below
    void Untrack(Component& c);             // takes c out of components_ and the lists below
    void FixedSteps();
    void EndFrame();
    void ProcessDestroys();
    void DestroyNow(Object& object);
    // Destroys root's hierarchy; `unloading`: its whole scene goes, and the scene's list of roots is
    // left to the caller, which empties it in one pass.
    void DestroyHierarchy(GameObject& root, bool unloading = false);
    void DestroyComponent(Component& c);
    void Unregister(GameObject& go);
    void Register(GameObject& go);
    void RemoveFromParentOrRoots(GameObject& go);
    void CompactComponents(bool always = false);
    void ReportMissing(const Object* who, std::string_view callback, const MissingReferenceError& e);
    void ReportFault(const Object* who, std::string_view callback, std::string_view what);
    void TransferOwnership(GameObject& go, Scene& to);
    GameObject* FindIn(const std::vector<GameObject*>& roots, std::string_view name) const;

    bool running_ = false;
    std::vector<EngineSystem*> systems_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* ddolScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<std::unique_ptr<Object>> assets_;
    std::vector<Component*> components_;  // live components in creation order; null = removed
    size_t removedComponents_ = 0;
    // Per frame callback (FixedUpdate, Update, LateUpdate, OnGUI), the components whose class has it,
    // in creation order: `who` is what the frame walks (null = removed), `at` their places in
    // components_. And the places in components_ of the components not started yet (a few stale ones
    // may have started meanwhile). All rebuilt whenever components_ is compacted.
    struct CallbackList {
        std::vector<Component*> who;
        std::vector<uint32_t> at;
    };
    static constexpr int kFrameCallbackSlots = 4;
    CallbackList withCallback_[kFrameCallbackSlots];
    std::vector<uint32_t> unstarted_;
    uint64_t listsChanged_ = 0;  // counts every change to the lists above but a removal
    uint64_t membershipVersion_ = 0;
    // Per tag (by its index in Tags), the objects of the live world that have it, and the answer of
    // FindAllRefsWithTag (the active ones among them), kept until one of them is added, removed,
    // activated, deactivated or starts being destroyed.
    // A member that leaves reads null until a fair share of them has, then the list closes up.
    struct TagBucket {
        std::vector<GameObject*> members;
        size_t left = 0;  // null members
        std::vector<Ref<GameObject>> found;
        bool stale = true;
        void Join(GameObject& go);
        void Leave(GameObject& go);
    };
    void TagStale(const GameObject& go);
    TagBucket& Bucket(uint32_t tag);                  // made if new
    TagBucket* FindBucket(std::string_view tag) const;  // null: no live object ever had it
    mutable std::vector<TagBucket> tagIndex_;
    std::vector<HandlePtr> pendingDestroys_;
    struct TimedDestroy {
        HandlePtr target;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Routines> routines_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    double gameTime_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0, fixedTime_ = 0;
    const Object* guarded_ = nullptr;  // whose callback runs now, for the time-scale trace
};

}  // namespace engine
