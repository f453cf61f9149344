/*
 * Runs the game world: it owns the scenes, templates and assets, advances time, and delivers
 * component callbacks in a fixed order each frame. Objects enter through Attach, which lists them
 * before waking any of them, and leave through queued destroys that are carried out at the end of
 * the frame. The component list, the per-callback lists and the waiting list share positions in
 * creation order; removal only blanks an entry, and compaction later rebuilds all of them
 * together. Callbacks may add, disable or reparent things at nearly any point, so loops go by
 * index and state is checked again after each call.
 */
#include "platform/core/World.h"

#include "platform/core/ClassState.h"
#include "platform/core/FieldPath.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Tags.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

// Clock comparisons allow for the rounding of float game time.
constexpr double kEpsilon = Time::dueTolerance;
// Limits fixed stepping per frame. With a step of 0.02 and the tolerance left aside, 16 steps
// reach 0.32 and a 17th would reach 0.34, so 16 is the most one frame runs.
constexpr double kMaxStepTimePerFrame = 0.3333;

// The slots of World::withCallback_, one per bit of FrameCallbacks.
enum FrameCallbackSlot { kFixedUpdateSlot, kUpdateSlot, kLateUpdateSlot, kOnGUISlot };
// Index and Untrack test a component's flags with 1u << slot, so a slot number has to be the bit
// position of its flag.
static_assert(FrameCallbacks::kFixedUpdate == 1 << kFixedUpdateSlot && FrameCallbacks::kUpdate == 1 << kUpdateSlot &&
              FrameCallbacks::kLateUpdate == 1 << kLateUpdateSlot && FrameCallbacks::kOnGUI == 1 << kOnGUISlot);

// Null stands for the engine itself. A component without a recorded type falls back to its C++
// type name.
std::string Who(const Object* who) {
    if (!who) return "engine";
    if (auto* c = dynamic_cast<const Component*>(who))
        return (c->type() ? c->type()->name : ReadableTypeName(typeid(*c))) + " on '" + c->gameObject().Path() + "'";
    if (auto* go = dynamic_cast<const GameObject*>(who)) return "'" + go->Path() + "'";
    return "'" + who->DisplayName() + "'";
}

// Room for `extra` more elements, in one allocation if it must grow (or by doubling, if that is more).
template <class T>
void MakeRoom(std::vector<T>& list, size_t extra) {
    // Doubling keeps many small arrivals from reallocating each time: a full list of 100 grows to
    // 200 for 3 more elements, but to 250 for 150 more.
    if (list.size() + extra > list.capacity()) list.reserve(std::max(list.size() + extra, list.capacity() * 2));
}

// Empties the list and frees its memory (clear() keeps it).
template <class T>
void Release(std::vector<T>& list) {
    std::vector<T>().swap(list);
}

// Lists a parent before its children. DestroyHierarchy depends on this order when it walks the
// result backwards.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

World& World::Current() {
    static World world;
    return world;
}

World::World() : scheduler_(std::make_unique<Scheduler>()), routines_(std::make_unique<Routines>()) {}
World::~World() = default;

// Systems are called in the order they were added, and adding one twice has no effect. The world
// keeps a bare pointer and EndRun does not drop it, so a system must outlive the world's use of
// it.
void World::AddSystem(EngineSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

// ---- runs ---------------------------------------------------------------------------------------

void World::BeginRun() {
    if (running_) EndRun();
    Time::deltaTime = Time::unscaledDeltaTime = Time::time = Time::fixedTime = 0;
    Time::unscaledTime = Time::realtimeSinceStartup = 0;
    Time::fixedDeltaTime = 0.02f;
    Time::timeScale.Reset(1);
    Time::frameCount = 0;
    // These totals are the source of the Time values that Frame publishes, so both sets must be
    // reset together.
    gameTime_ = unscaledTime_ = fixedAccumulator_ = fixedTime_ = 0;
    ClassStateRegistry::ResetAll();
    activeScene_ = &CreateScene("", -1);
    running_ = true;
    // Systems hear of the run last, when the clocks are at zero and there is an active scene to
    // create objects in.
    for (EngineSystem* s : systems_) s->RunStarted();
}

void World::EndRun() {
    // Not running any more, so unloading the last scene leaves no fresh one behind. The active scene
    // goes last: whatever a dying object creates joins it and is destroyed with it.
    running_ = false;
    while (!scenes_.empty()) {
        Scene* next = scenes_.front().get();
        for (auto& s : scenes_)
            if (s.get() != activeScene_) {
                next = s.get();
                break;
            }
        UnloadScene(*next);
    }
    // Callbacks of the dying scenes may have queued further destroys, such as assets; they are
    // carried out before the systems learn that the run is over.
    ProcessDestroys();
    for (EngineSystem* s : systems_) s->RunEnded();
    templates_.clear();
    assets_.clear();
    scenes_.clear();
    activeScene_ = ddolScene_ = nullptr;
    // The run's lists go with it, their memory too: a long list of a big scene is not kept for the next.
    Release(components_);
    removedComponents_ = 0;
    ++membershipVersion_;
    for (CallbackList& list : withCallback_) {
        Release(list.who);
        Release(list.at);
    }
    Release(unstarted_);
    ++listsChanged_;
    Release(tagIndex_);
    pendingDestroys_.clear();
    timedDestroys_.clear();
    scheduler_->Clear();
    routines_->Clear();
    {
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
}

// ---- the frame ----------------------------------------------------------------------------------

void World::Frame(float dt) {
    // Running totals are summed in doubles and only then narrowed to the float Time values, so
    // rounding of the published floats does not build up over a long run. A time scale of 0 stops
    // game time, but Update still runs, with a deltaTime of 0.
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    gameTime_ += Time::deltaTime;
    unscaledTime_ += dt;
    Time::time = static_cast<float>(gameTime_);
    Time::unscaledTime = Time::realtimeSinceStartup = static_cast<float>(unscaledTime_);
    ++Time::frameCount;
    routines_->BeginFrame(Time::frameCount);
    for (EngineSystem* s : systems_) s->BeginFrame();

    // By index: components that a Start creates join the list and start in this pass too.
    for (size_t i = 0; i < unstarted_.size(); ++i)
        if (Component* c = components_[unstarted_[i]]; c && !c->Is(Component::kStarted)) ReadyForFrame(*c);
    // Components that are disabled or on inactive objects have not started, so they stay listed
    // and are tried again in later passes. Blanked places are dropped.
    std::erase_if(unstarted_, [&](uint32_t i) { return !components_[i] || components_[i]->Is(Component::kStarted); });

    FixedSteps();
    ForEachReady(kUpdateSlot, "Update", [](Component& c) { c.Update(); });
    scheduler_->RunDue(gameTime_ + kEpsilon);
    routines_->ResumeReady();
    for (EngineSystem* s : systems_) s->AfterRoutines();
    ForEachReady(kLateUpdateSlot, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    ForEachReady(kOnGUISlot, "OnGUI", [](Component& c) { c.OnGUI(); });
    EndFrame();
}

void World::FixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    double stepped = 0;
    // A step length of 0 would never shrink the accumulator, so the test for a positive step keeps
    // this loop from running forever.
    while (fixedAccumulator_ + kEpsilon >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0 &&
           stepped + Time::fixedDeltaTime <= kMaxStepTimePerFrame + kEpsilon) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        stepped += Time::fixedDeltaTime;
        fixedTime_ += Time::fixedDeltaTime;
        Time::fixedTime = static_cast<float>(fixedTime_);
        // Code called during a fixed step reads the step length from Time::deltaTime. The frame's
        // own value is put back after each step, so Update sees it again.
        const float frameDelta = Time::deltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        ForEachReady(kFixedUpdateSlot, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        for (EngineSystem* s : systems_) s->FixedStep();
        Time::deltaTime = frameDelta;
    }
    // A backlog beyond the per-frame limit is dropped rather than carried into later frames.
    if (fixedAccumulator_ >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0)
        fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(Time::fixedDeltaTime));
}

// The frame's hot path: a started component needs only the flags in itself (kObjectActive mirrors
// its object's activeInHierarchy), so the loop does not visit every object.
inline bool World::ReadyForFrame(Component& c) {
    // Started (which implies awoken), on an active object, not being destroyed, and enabled.
    constexpr uint8_t kLive = Component::kStarted | Component::kObjectActive;
    // One masked comparison checks that started and active are set and destroying is not.
    if (c.Is(Component::kStarted)) return (c.state_ & (kLive | Component::kDestroying)) == kLive && c.enabled_;
    return !c.Is(Component::kDestroying) && c.enabled_ && c.Is(Component::kAwoken) && c.Is(Component::kObjectActive) &&
           StartForFrame(c);
}

bool World::StartForFrame(Component& c) {
    // The flag is set before the call, so a nested pass or a later frame cannot start the
    // component a second time.
    c.Set(Component::kStarted, true);
    Guard(&c, "Start", [&] { c.Start(); });
    // Start may have disabled the component or deactivated its object, in which case the callback
    // that led here must be skipped.
    return !c.Is(Component::kDestroying) && c.enabled_ && c.Is(Component::kAwoken) && c.Is(Component::kObjectActive);
}

// Visits, in creation order, the components whose class has the callback and the components not
// started yet: one of the latter that lacks the callback still gets its Start here, at its place in
// the order, as it would if its (empty) callback were called. Components created by a callback join
// this pass (listsChanged_ tells when to read the lists again), and one removed by a callback reads
// null.
template <class F>
void World::ForEachReady(int slot, const char* callback, F&& call) {
    // Stands for an exhausted callback list. It is larger than any real position, so whatever
    // still waits is taken first.
    constexpr uint32_t kEnd = UINT32_MAX;
    constexpr size_t kAhead = 8;
    const CallbackList& list = withCallback_[slot];
    // Merges two ascending lists of positions. With the callback at 2 and 5 and components waiting
    // at 3 and 5, the pass calls 2, only starts 3, then starts and calls 5.
    size_t a = 0, b = 0;
    for (;;) {
        if (b >= unstarted_.size()) {
            // The usual case: nothing waits to start, so only the components with the callback.
            const uint64_t seen = listsChanged_;
            // This raw pointer holds only while listsChanged_ keeps its value, since an added
            // component may reallocate the list. Removal does not change the counter: it blanks
            // the entry in place, and the null test below catches that.
            Component* const* who = list.who.data();
            const size_t n = list.who.size();
            while (a < n) {
                if (a + kAhead < n) __builtin_prefetch(who[a + kAhead]);
                Component* c = who[a++];
                if (c && ReadyForFrame(*c)) Guard(c, callback, [&] { call(*c); });
                if (listsChanged_ != seen) break;
            }
            // If the counter moved, the outer loop goes round again with a and b kept, so newly
            // added components are visited and earlier ones are not repeated.
            if (listsChanged_ == seen) break;
            continue;
        }
        const uint32_t waiting = unstarted_[b];
        const uint32_t next = a < list.at.size() ? list.at[a] : kEnd;
        if (waiting < next) {
            ++b;
            // A component that an earlier pass of this frame started can still be listed as
            // waiting, hence the test.
            if (Component* c = components_[waiting]; c && !c->Is(Component::kStarted)) ReadyForFrame(*c);
            continue;
        }
        if (next == kEnd) break;
        // The component is in both lists. Stepping past it here is enough, because ReadyForFrame
        // below starts it before its callback.
        if (waiting == next) ++b;
        Component* c = list.who[a++];
        if (!c || !ReadyForFrame(*c)) continue;
        Guard(c, callback, [&] { call(*c); });
    }
}

void World::EndFrame() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(postedMutex_);
        // The queue is taken under the lock but run outside it, so a task may call Post without
        // deadlock. What it posts waits for the next frame.
        tasks.swap(posted_);
    }
    for (auto& task : tasks) Guard(nullptr, "main-thread task", task);

    // Due times are in game time, so a time scale of 0 holds timed destroys back. A destroy asked
    // for at time 3 with a delay of 2 is due at 5.
    std::erase_if(timedDestroys_, [&](TimedDestroy& d) {
        if (d.due > gameTime_ + kEpsilon) return false;
        pendingDestroys_.push_back(std::move(d.target));
        return true;
    });
    ProcessDestroys();
    for (EngineSystem* s : systems_) s->EndOfFrame();
    // The systems' EndOfFrame may queue destroys as well; this second round keeps them from
    // lingering into the next frame.
    ProcessDestroys();
    // Compaction moves positions, so it waits until no pass over the lists is under way.
    CompactComponents();
}

void World::Post(std::function<void()> f) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(f));
}

// Lazily: once a quarter of the places are empty (the frame skips them meanwhile), so a destroy
// costs the lists nothing until then.
void World::CompactComponents(bool always) {
    // With 100 places, 24 empty ones give 96, which is below 100, and nothing happens; the 25th
    // brings compaction. Passing always skips this threshold but still returns when nothing was
    // removed.
    if (removedComponents_ == 0 || (!always && removedComponents_ * 4 < components_.size())) return;
    std::erase(components_, nullptr);
    for (CallbackList& list : withCallback_) {
        list.who.clear();
        list.at.clear();
    }
    unstarted_.clear();
    ++listsChanged_;
    // Indexing in ascending order restores the sorted positions that ForEachReady and Untrack rely
    // on. Components that have not started re-enter the waiting list here.
    for (size_t i = 0; i < components_.size(); ++i) Index(*components_[i], static_cast<uint32_t>(i));
    removedComponents_ = 0;
}

void World::Track(Component& c) {
    // Changes when components join or leave, but not on compaction, which moves places without
    // changing who is a member.
    ++membershipVersion_;
    const auto at = static_cast<uint32_t>(components_.size());
    components_.push_back(&c);
    Index(c, at);
}

// Must be called with rising positions, because it appends to lists that have to stay sorted.
void World::Index(Component& c, uint32_t at) {
    ++listsChanged_;
    c.listIndex_ = at;
    for (int slot = 0; slot < kFrameCallbackSlots; ++slot)
        if (c.frameCallbacks_ & (1u << slot)) {
            withCallback_[slot].who.push_back(&c);
            withCallback_[slot].at.push_back(at);
        }
    if (!c.Is(Component::kStarted)) unstarted_.push_back(at);
}

void World::Untrack(Component& c) {
    // Makes a second call, or one for a component that was never tracked, harmless to whichever
    // component holds that place.
    if (c.listIndex_ >= components_.size() || components_[c.listIndex_] != &c) return;
    ++membershipVersion_;
    // Blanking rather than erasing keeps all other positions valid, even in the middle of a pass.
    // The waiting list needs no change, since its entry now leads to a null place.
    components_[c.listIndex_] = nullptr;
    ++removedComponents_;
    for (int slot = 0; slot < kFrameCallbackSlots; ++slot) {
        if (!(c.frameCallbacks_ & (1u << slot))) continue;
        CallbackList& list = withCallback_[slot];
        // The positions are sorted, so a binary search finds the matching entry without scanning
        // the list.
        const auto it = std::lower_bound(list.at.begin(), list.at.end(), static_cast<uint32_t>(c.listIndex_));
        if (it != list.at.end() && *it == c.listIndex_) list.who[static_cast<size_t>(it - list.at.begin())] = nullptr;
    }
}

// ---- errors -------------------------------------------------------------------------------------

void World::ReportMissing(const Object* who, std::string_view callback, const MissingReferenceError& e) {
    // A field path is sought only for components. Without one, the message names the type of the
    // missing target instead.
    const std::string field = dynamic_cast<const Component*>(who) ? FieldPathOfRef(*who, e.where) : "";
    Debug::LogError(Who(who) + " in " + std::string(callback) + ": missing reference " +
                    (field.empty() ? "(" + e.targetType + ")" : "'" + field + "'"));
}

void World::ReportFault(const Object* who, std::string_view callback, std::string_view what) {
    Debug::LogError(Who(who) + " in " + std::string(callback) + ": " + std::string(what));
}

void World::TimeScaleChanged() {
    if (Trace::Active())
        Trace::Emit(TraceKind::Time, "time scale " + FormatNumber(static_cast<float>(Time::timeScale)) + " (" + Who(guarded_) + ")");
}

// ---- scenes -------------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name, int buildIndex) {
    // Scenes are held by pointer, so a returned reference survives growth of the list. Neither
    // BeginRun nor EndRun resets the handle counter, so a later run does not repeat earlier
    // handles.
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex, nextSceneHandle_++));
    return *scenes_.back();
}

Scene& World::activeScene() const {
    if (!activeScene_) throw std::logic_error("there is no active scene: the application is not running");
    return *activeScene_;
}

// Created on first use. UnloadScene clears the pointer, so a later call makes a new scene.
Scene& World::dontDestroyOnLoadScene() {
    if (!ddolScene_) ddolScene_ = &CreateScene("DontDestroyOnLoad", -1);
    return *ddolScene_;
}

void World::UnloadScene(Scene& scene) {
    // Root by root, in order, each hierarchy gets its callbacks and leaves the live world; callbacks
    // may add roots to this scene, which go too. The objects themselves are freed afterwards, in
    // one pass, so that each root's leaving costs nothing in the list of the rest.
    for (size_t i = 0; i < scene.roots_.size(); ++i)
        if (GameObject* root = scene.roots_[i]; !root->destroying_) DestroyHierarchy(*root, true);
    auto gone = [](const GameObject* go) { return go->severed(); };
    // The roots must be filtered first: the test reads each object, and the next statement frees
    // the severed ones.
    std::erase_if(scene.roots_, gone);
    std::erase_if(scene.objects_, [&](const std::unique_ptr<GameObject>& go) { return gone(go.get()); });
    for (size_t i = 0; i < scene.objects_.size(); ++i) scene.objects_[i]->sceneIndex_ = i;
    scene.loaded_ = false;
    if (&scene == ddolScene_) ddolScene_ = nullptr;
    // Noted before the scene is freed just below; nothing after that may use its contents.
    const bool wasActive = &scene == activeScene_;
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    if (wasActive) {
        activeScene_ = nullptr;
        // The first remaining scene that is not the persistent one takes over. If there is none, a
        // running world gets an empty scene, while during EndRun the pointer stays null and
        // activeScene() throws.
        for (auto& s : scenes_)
            if (s.get() != ddolScene_) {
                activeScene_ = s.get();
                break;
            }
        if (!activeScene_ && running_) activeScene_ = &CreateScene("", -1);
    }
}

// ---- objects joining and leaving ----------------------------------------------------------------

void World::Attach(Detached&& detached, Scene& scene) {
    // The objects arrive together (a whole scene file, say): the lists they join grow once, to fit.
    size_t roots = 0, components = 0, withCallback[kFrameCallbackSlots] = {};
    std::vector<size_t> withTag;
    for (auto& o : detached.objects) {
        roots += !o->transform().parent_;
        if (o->tag_ >= withTag.size()) withTag.resize(o->tag_ + 1);
        ++withTag[o->tag_];
        components += o->components_.size();
        for (auto& c : o->components_)
            for (int slot = 0; slot < kFrameCallbackSlots; ++slot) withCallback[slot] += (c->frameCallbacks_ >> slot) & 1;
    }
    MakeRoom(scene.objects_, detached.objects.size());
    MakeRoom(scene.roots_, roots);
    MakeRoom(components_, components);
    MakeRoom(unstarted_, components);
    for (int slot = 0; slot < kFrameCallbackSlots; ++slot) {
        MakeRoom(withCallback_[slot].who, withCallback[slot]);
        MakeRoom(withCallback_[slot].at, withCallback[slot]);
    }
    for (uint32_t tag = 0; tag < withTag.size(); ++tag)
        if (withTag[tag]) MakeRoom(Bucket(tag).members, withTag[tag]);

    // Activation starts at the tops: objects with no parent, or whose parent is not among the
    // arrivals. If A arrives under an existing P and brings its child B, only A is a top, and it
    // does not join the scene's roots.
    std::unordered_set<const GameObject*> inSet;
    for (auto& o : detached.objects) inSet.insert(o.get());
    std::vector<GameObject*> tops;
    for (auto& o : detached.objects) {
        GameObject* go = o.get();
        Transform* parent = go->transform().parent_;
        if (!parent) {
            scene.roots_.push_back(go);
            tops.push_back(go);
        } else if (!inSet.count(&parent->gameObject())) {
            tops.push_back(go);
        }
        go->scene_ = &scene;
        go->sceneIndex_ = scene.objects_.size();
        scene.objects_.push_back(std::move(o));
        Register(*go);
    }
    Release(detached.objects);
    // Runs only after all arrivals have their scene, tag bucket and list places, so the first
    // Awake already meets a complete registration. A top under an inactive parent stays asleep.
    for (GameObject* top : tops) {
        Transform* parent = top->transform().parent_;
        RefreshActive(*top, parent ? parent->gameObject().activeInHierarchy_ : true);
    }
}

// Templates join no scene and are not registered, so they get no callbacks or tag entries from
// here. The flag makes DestroyNow refuse them, and EndRun frees them.
void World::KeepTemplates(Detached&& detached) {
    for (auto& o : detached.objects) {
        o->template_ = true;
        templates_.push_back(std::move(o));
    }
    detached.objects.clear();
}

// The world owns the asset until it is destroyed or the run ends.
void World::KeepAsset(std::unique_ptr<Object> asset) { assets_.push_back(std::move(asset)); }

void World::TagBucket::Join(GameObject& go) {
    // The remembered slot lets Leave find the object without a search.
    go.tagSlot_ = static_cast<uint32_t>(members.size());
    members.push_back(&go);
    stale = true;
}

void World::TagBucket::Leave(GameObject& go) {
    if (go.tagSlot_ >= members.size() || members[go.tagSlot_] != &go) return;
    members[go.tagSlot_] = nullptr;
    stale = true;
    // Gaps are closed once more than half the slots are empty. With 4 slots, the second leaving
    // gives 4 and keeps them; the third gives 6 and compacts. Erasing keeps the join order, which
    // decides what FindWithTag returns.
    if (++left * 2 <= members.size()) return;
    std::erase(members, nullptr);
    left = 0;
    for (size_t i = 0; i < members.size(); ++i) members[i]->tagSlot_ = static_cast<uint32_t>(i);
}

void World::Register(GameObject& go) {
    Bucket(go.tag_).Join(go);
    for (auto& c : go.components_) Track(*c);
}

void World::OnComponentAdded(Component& c) {
    Track(c);
    // On an inactive object the component is only tracked; RefreshActive wakes it when the object
    // becomes active.
    if (!c.gameObject_->activeInHierarchy_) return;
    Awaken(c);
    // Checked after Awake, which may have disabled the component or deactivated its object.
    if (c.enabled_ && c.gameObject_->activeInHierarchy_) DeliverOnEnable(c);
}

// Activity has to change through here, so that the copy of the flag in each component and the
// tag's cached result do not fall out of step with the object.
void World::SetActiveInHierarchy(GameObject& go, bool on) {
    go.activeInHierarchy_ = on;
    for (auto& c : go.components_) c->Set(Component::kObjectActive, on);
    TagStale(go);
}

void World::TagStale(const GameObject& go) {
    if (go.tag_ < tagIndex_.size()) tagIndex_[go.tag_].stale = true;
}

// The flag makes OnEnable and OnDisable strictly alternate. It is set before the call, so a
// component that disables itself inside OnEnable gets its OnDisable from the nested call.
void World::DeliverOnEnable(Component& c) {
    if (c.Is(Component::kOnEnableDelivered)) return;
    c.Set(Component::kOnEnableDelivered, true);
    Guard(&c, "OnEnable", [&] { c.OnEnable(); });
}

void World::DeliverOnDisable(Component& c) {
    if (!c.Is(Component::kOnEnableDelivered)) return;
    c.Set(Component::kOnEnableDelivered, false);
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

// Awake runs at most once for a component, however often its object is switched off and on.
void World::Awaken(Component& c) {
    if (c.Is(Component::kAwoken)) return;
    c.Set(Component::kAwoken, true);
    Guard(&c, "Awake", [&] { c.Awake(); });
}

// Brings activeInHierarchy of go and its subtree up to date, delivering Awake/OnEnable to what
// becomes active and OnDisable to what stops being active, parent first. A callback that flips the
// state again is handled by its own nested call; this one then stops early.
void World::RefreshActive(GameObject& go, bool parentActive) {
    const bool now = parentActive && go.activeSelf_ && !go.destroying_;
    // Stopping here is sound because the descendants' state depends on this object only through
    // the value that did not change.
    if (now == go.activeInHierarchy_) return;
    SetActiveInHierarchy(go, now);
    if (now) {
        for (size_t i = 0; i < go.components_.size() && go.activeInHierarchy_; ++i) {
            Component& c = *go.components_[i];
            if (c.Is(Component::kDestroying)) continue;
            Awaken(c);
            if (c.enabled_ && go.activeInHierarchy_) DeliverOnEnable(c);
        }
    } else {
        // Deactivating an object stops its routines before OnDisable is delivered, and nothing
        // here resumes them on reactivation. Merely disabling a component does not pass through
        // here.
        routines_->StopAllOn(&go);
        for (size_t i = 0; i < go.components_.size() && !go.activeInHierarchy_; ++i) DeliverOnDisable(*go.components_[i]);
    }
    // Works on a copy because callbacks may reparent children while the loop runs. A child that
    // has moved elsewhere is skipped, as its new place decides its state.
    const std::vector<Transform*> children(go.transform().children_.begin(), go.transform().children_.end());
    for (Transform* child : children)
        if (child->parent_ == &go.transform()) RefreshActive(child->gameObject(), go.activeInHierarchy_);
}

void World::OnActiveChanged(GameObject& go) {
    Transform* parent = go.transform().parent_;
    RefreshActive(go, parent ? parent->gameObject().activeInHierarchy_ : true);
}

void World::OnEnabledChanged(Component& c) {
    if (!c.gameObject_->scene_ || c.gameObject_->template_ || c.Is(Component::kDestroying)) return;
    // A component not yet awoken gets no callback now; Awaken and the delivery after it use the
    // enabled value found at that time.
    if (!c.gameObject_->activeInHierarchy_ || !c.Is(Component::kAwoken)) return;
    if (c.enabled_)
        DeliverOnEnable(c);
    else
        DeliverOnDisable(c);
}

void World::OnTagChanged(GameObject& go, uint32_t oldTag) {
    Bucket(oldTag).Leave(go);
    Bucket(go.tag_).Join(go);
}

World::TagBucket& World::Bucket(uint32_t tag) {
    // Growing the index can move the buckets, so a returned reference should not be kept across a
    // call for another tag.
    if (tag >= tagIndex_.size()) tagIndex_.resize(tag + 1);
    return tagIndex_[tag];
}

World::TagBucket* World::FindBucket(std::string_view tag) const {
    const std::optional<uint32_t> index = Tags::Find(tag);
    return index && *index < tagIndex_.size() ? &tagIndex_[*index] : nullptr;
}

void World::OnParentChanged(GameObject& go, Transform* oldParent) {
    if (!go.scene_ || go.template_) return;
    Transform* parent = go.transform().parent_;
    // No old parent means the object was listed among the scene's roots.
    if (!oldParent) std::erase(go.scene_->roots_, &go);
    if (!parent) {
        go.scene_->roots_.push_back(&go);
    } else if (Scene* target = parent->gameObject().scene_; target && target != go.scene_) {
        // Under a parent in another scene, the whole subtree changes owner. An object that merely
        // becomes a root stays in its present scene.
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        for (GameObject* o : subtree) TransferOwnership(*o, *target);
    }
    RefreshActive(go, parent ? parent->gameObject().activeInHierarchy_ : true);
}

void World::TransferOwnership(GameObject& go, Scene& to) {
    Scene& from = *go.scene_;
    if (&from == &to) return;
    const size_t i = go.sceneIndex_;
    std::unique_ptr<GameObject> owned = std::move(from.objects_[i]);
    // Fills the gap with the last object instead of shifting the rest, so the list order is not
    // kept. With 5 objects and i = 1, object 4 moves to place 1 and its sceneIndex_ must follow.
    from.objects_[i] = std::move(from.objects_.back());
    from.objects_.pop_back();
    if (i < from.objects_.size()) from.objects_[i]->sceneIndex_ = i;
    go.scene_ = &to;
    go.sceneIndex_ = to.objects_.size();
    to.objects_.push_back(std::move(owned));
}

void World::MoveToScene(GameObject& root, Scene& scene) {
    // Only roots can be moved by themselves; a child, or a root already in that scene, is left
    // alone without an error.
    if (root.scene_ == &scene || root.transform().parent_) return;
    std::erase(root.scene_->roots_, &root);
    scene.roots_.push_back(&root);
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) TransferOwnership(*o, scene);
}

// ---- destroying ---------------------------------------------------------------------------------

void World::Destroy(Object& object, float delay) {
    if (dynamic_cast<Transform*>(&object)) {
        Debug::LogError("Destroy: the Transform of '" + static_cast<Transform&>(object).gameObject().Path() +
                        "' cannot be destroyed; destroy its object instead");
        return;
    }
    // A zero or negative delay still does not destroy at once; the object lives until
    // ProcessDestroys runs. Handles are queued rather than pointers, so an object that dies
    // earlier is simply skipped.
    if (delay > 0)
        timedDestroys_.push_back({object.handle(), gameTime_ + static_cast<double>(delay)});
    else
        pendingDestroys_.push_back(object.handle());
}

void World::ProcessDestroys() {
    while (!pendingDestroys_.empty()) {
        // The batch is taken out first because callbacks may queue more while it is worked
        // through; the outer loop then handles those too.
        const auto batch = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (const auto& handle : batch)
            if (handle->target) DestroyNow(*handle->target);
    }
}

void World::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->template_) {
            Debug::LogError("Destroy: '" + go->Path() + "' is a template and cannot be destroyed");
            return;
        }
        DestroyHierarchy(*go);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*c);
    } else {
        // Anything that is neither a GameObject nor a Component is looked for among the kept
        // assets, and nothing happens if it is not there.
        std::erase_if(assets_, [&](const std::unique_ptr<Object>& a) { return a.get() == &object; });
    }
}

void World::DestroyHierarchy(GameObject& root, bool unloading) {
    if (root.destroying_ || !root.scene_) return;
    // Callbacks may add children to a dying object; keep going until no new object appears.
    std::unordered_set<GameObject*> called;
    for (;;) {
        std::vector<GameObject*> subtree, fresh;
        CollectSubtree(root, subtree);
        for (GameObject* go : subtree)
            if (called.insert(go).second) fresh.push_back(go);
        if (fresh.empty()) break;
        // The whole group is marked before any callback runs, so tag and name lookups made by
        // those callbacks no longer return the dying objects.
        for (GameObject* go : fresh) {
            go->destroying_ = true;
            TagStale(*go);
            routines_->StopAllOn(go);
        }
        // All objects of the group receive OnDisable before the first OnDestroy, so no OnDestroy
        // meets a member of the group that still counts as enabled.
        for (GameObject* go : fresh)
            for (size_t i = 0; i < go->components_.size(); ++i) DeliverOnDisable(*go->components_[i]);
        for (GameObject* go : fresh)
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component& c = *go->components_[i];
                // A component that was never awoken gets no OnDestroy either.
                if (c.Is(Component::kAwoken)) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
            }
    }
    std::vector<GameObject*> doomed;
    CollectSubtree(root, doomed);
    if (called.size() != doomed.size() || !std::all_of(doomed.begin(), doomed.end(), [&](GameObject* go) { return called.count(go); })) {
        const std::unordered_set<GameObject*> staying(doomed.begin(), doomed.end());
        for (GameObject* go : called)  // moved out of the subtree by a callback: it lives on
            if (!staying.count(go)) {
                go->destroying_ = false;
                TagStale(*go);
            }
    }

    // Leaving a scene being unloaded, the objects stay listed (their handles read empty) until the
    // unload frees them all.
    const bool freedByUnload = unloading && !root.transform().parent_;
    // During an unload the root stays in roots_, since UnloadScene is walking that list by index.
    if (!freedByUnload) RemoveFromParentOrRoots(root);
    // Going backwards through the parent-first list frees children before their parents.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* go = *it;
        Unregister(*go);
        go->Sever();
        SetActiveInHierarchy(*go, false);
        if (freedByUnload) continue;
        Scene& scene = *go->scene_;
        const size_t i = go->sceneIndex_;
        // The same fill-from-the-end removal as in TransferOwnership. The object is freed when
        // owned goes out of scope, at the end of this pass of the loop.
        std::unique_ptr<GameObject> owned = std::move(scene.objects_[i]);
        scene.objects_[i] = std::move(scene.objects_.back());
        scene.objects_.pop_back();
        if (i < scene.objects_.size()) scene.objects_[i]->sceneIndex_ = i;
    }
}

void World::DestroyComponent(Component& c) {
    if (c.Is(Component::kDestroying) || !c.gameObject_->scene_) return;
    DeliverOnDisable(c);
    if (c.Is(Component::kAwoken)) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
    c.Set(Component::kDestroying, true);
    // Scheduled calls and routines must be gone before the component is freed, or they would later
    // run on a dead object.
    scheduler_->Cancel(c);
    routines_->StopAll(c);
    Untrack(c);
    c.Sever();
    auto& list = c.gameObject_->components_;
    // Erasing the entry frees the component, so c must not be used after this.
    list.erase(std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Component>& p) { return p.get() == &c; }));
}

// Runs no OnDisable or OnDestroy; DestroyHierarchy has delivered those before it gets here.
void World::Unregister(GameObject& go) {
    if (go.tag_ < tagIndex_.size()) tagIndex_[go.tag_].Leave(go);
    for (auto& c : go.components_) {
        c->Set(Component::kDestroying, true);
        scheduler_->Cancel(*c);
        routines_->StopAll(*c);
        c->Sever();
        Untrack(*c);
    }
}

void World::RemoveFromParentOrRoots(GameObject& go) {
    if (Transform* parent = go.transform().parent_) {
        // Erasing in place keeps the remaining siblings in order.
        parent->children_.erase(std::find(parent->children_.begin(), parent->children_.end(), &go.transform()));
        go.transform().parent_ = nullptr;
    } else {
        std::erase(go.scene_->roots_, &go);
    }
}

// ---- lookups ------------------------------------------------------------------------------------

GameObject* World::FindIn(const std::vector<GameObject*>& roots, std::string_view name) const {
    for (GameObject* go : roots) {
        if (!go->activeInHierarchy_ || go->destroying_) continue;
        if (go->name == name) return go;
        std::vector<GameObject*> kids;
        for (Transform* t : go->transform().children_) kids.push_back(&t->gameObject());
        if (GameObject* found = FindIn(kids, name)) return found;
    }
    return nullptr;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    for (const auto& scene : scenes_) {
        if (slash == std::string_view::npos) {
            if (GameObject* go = FindIn(scene->roots_, nameOrPath)) return go;
            continue;
        }
        // The first part must name an active root and the rest is searched below it: "A/B/C" looks
        // for "B/C" under each root named A. Testing only the final object is enough, since it
        // cannot be active under an inactive ancestor.
        const std::string_view first = nameOrPath.substr(0, slash);
        for (GameObject* root : scene->roots_) {
            if (root->name != first || !root->activeInHierarchy_) continue;
            if (Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
                t && t->gameObject().activeInHierarchy_)
                return &t->gameObject();
        }
    }
    return nullptr;
}

// Returns the match that joined the tag earliest, not the one highest in the hierarchy.
GameObject* World::FindWithTag(std::string_view tag) const {
    const TagBucket* bucket = FindBucket(tag);
    if (!bucket) return nullptr;
    for (GameObject* go : bucket->members)
        if (go && go->activeInHierarchy_ && !go->destroying_) return go;
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    const TagBucket* found = FindBucket(tag);
    if (!found) return out;
    for (GameObject* go : found->members)
        if (go && go->activeInHierarchy_ && !go->destroying_) out.push_back(go);
    return out;
}

std::vector<Ref<GameObject>> World::FindAllRefsWithTag(std::string_view tag) const {
    TagBucket* found = FindBucket(tag);
    if (!found) return {};
    TagBucket& bucket = *found;
    // The list is rebuilt only after a member joined, left, changed activity or began dying;
    // otherwise the previous result is reused. Callers receive a copy, so later rebuilds do not
    // alter what they hold.
    if (bucket.stale) {
        bucket.found.clear();
        for (GameObject* go : bucket.members)
            if (go && go->activeInHierarchy_ && !go->destroying_) bucket.found.emplace_back(go);
        bucket.stale = false;
    }
    return bucket.found;
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& fn) const {
    // Includes disabled, inactive and not yet started components. Going by index lets fn add
    // components, which are then visited as well.
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && !c->Is(Component::kDestroying)) fn(*c);
}

}  // namespace engine
