#pragma once
// ContactSpace: the colliders of one kind (3D or 2D) that take part in the physics world, their
// broadphase, and the pairs that overlapped at the last step, from which each step's reports are made.
//
// A pair is two colliders that may report to each other: at least one is a trigger (trigger pairs),
// or neither is and at least one moves with a simulated body (contact pairs). Colliders of one body,
// of one object, or (without bodies) of an object and its ancestor never pair.
//
// Each step: FindOverlaps refreshes the shapes whose transforms or fields changed (ColliderBase) and
// finds the pairs that overlap now. Colliders without a body that have not moved are static: they live
// in a tree of their own (StaticTree) and are never swept against each other; the pairs among them
// (a static trigger inside a static solid) are found when they join the tree and kept while both stay.
// Moving colliders meet each other in a grid kept from step to step (MovingGrid) and look up the statics
// they meet, keeping those near them and the room free of them (ForEachStaticNear).
// A collider's body is found when it joins and again after a body came or went or anything was
// re-parented. CollectReports compares them with the last step's pairs: a new pair is an enter, a kept trigger
// pair a stay, a pair gone an exit. A side is reported to only while it takes part; the side that
// left (disabled, deactivated, destroyed) gets nothing, the other gets its exit. A collider destroyed
// while in pairs is gone before the next step can report them, so its pairs are kept with a stand-in:
// a detached copy of its object (name, tag, layer, pose) carrying a copy of the collider, which the
// exit passes as the other side and which is dropped once the step's reports are delivered.
#include "platform/core/World.h"
#include "platform/physics/ColliderBase.h"
#include "platform/physics/Shape.h"
#include "platform/physics/StaticTree.h"
#include "platform/physics/MovingGrid.h"

#include <cstdint>
#include <vector>

namespace engine {

class ContactSpace {
public:
    enum class PairKind : uint8_t { Trigger, Contact };

    // A collider's place in the space; its shape stays with the collider (ColliderBase::CachedShape).
    // One cache line each.
    struct alignas(64) Proxy {
        ColliderBase* collider = nullptr;
        Component* body = nullptr;
        const bool* kinematic = nullptr;  // the body's (Attachment::kinematic)
        // The broadphase box of this step (the shape's bounds, with the contact skin for a simulated
        // body), the transform's change stamp it was made at, and its flags.
        Vector3 boxMin{0}, boxMax{0};
        uint32_t boxStamp = 0;
        uint32_t flags = 0;
        bool dynamic = false;
        bool attached = false;  // `body` was found
        bool moved = false;     // its transform (or an ancestor's) was written since the last step
        bool queued = false;    // in `touched_`: looked at next step
        enum class State : uint8_t { New, Moving, Static } state = State::New;
        uint8_t still = 0;  // steps a moving collider without a body has kept still
    };
    struct Overlap {
        uint32_t a = 0, b = 0;  // proxies; a is the trigger when only one of them is
        PairKind kind = PairKind::Trigger;
        // Contact pairs, filled by whoever resolves them: where they touch, the normal pointing
        // from b towards a, and b's velocity relative to a's.
        Vector3 point{0}, normal{0}, relativeVelocity{0};
    };
    struct Report {
        enum class Kind : uint8_t { Exit, Enter, ContactEnter, Stay };  // delivery order within a step
        Kind kind = Kind::Enter;
        Ref<ColliderBase> a, b;
        Ref<Component> bodyA, bodyB;  // a side's body when it is on another object; otherwise empty
        bool toA = false, toB = false;  // the sides that take part and are reported to
        Vector3 point{0}, normal{0}, relativeVelocity{0};
        uint64_t key = 0;
    };

    // `stayCallback`: the FrameCallbacks bit of this kind's trigger-stay callback.
    explicit ContactSpace(uint8_t stayCallback) : stayCallback_(stayCallback) {}

    // Contact pairs whose boxes come within this distance keep touching, so that a body resting on
    // another does not start a new contact at every step.
    static constexpr float kContactSkin = 0.01f;

    void Add(ColliderBase& c);
    void Remove(ColliderBase& c);
    void Destroyed(ColliderBase& c);
    void Forget(ColliderBase& c);
    // Its transform or an ancestor's was written.
    void Moved(ColliderBase& c) {
        if (!Live(c)) return;
        Proxy& p = proxies_[c.proxy_];
        p.moved = true;
        if (p.state != Proxy::State::Moving) Touch(c.proxy_);
    }
    void Clear();

    // `bodiesEpoch` advances whenever a body of this kind starts or stops taking part.
    std::vector<Overlap>& FindOverlaps(uint32_t bodiesEpoch);
    const Proxy& proxy(uint32_t id) const { return proxies_[id]; }
    // A collider's shape of this step (its cached shape, caught up with its position).
    const Shape& shape(uint32_t id) { return proxies_[id].collider->CachedShape(); }
    size_t staticCount() const { return tree_.size(); }
    std::vector<Report> CollectReports();
    void ReleaseStandIns();

    // Every collider that takes part, in no particular order.
    template <class F>
    void ForEachLive(F&& f) const {
        for (const Proxy& p : proxies_)
            if (p.collider) f(*p.collider);
    }

private:
    struct Tracked {
        uint64_t key = 0;
        ColliderBase* a = nullptr;
        ColliderBase* b = nullptr;
        PairKind kind = PairKind::Trigger;
    };
    static uint64_t Key(const ColliderBase& a, const ColliderBase& b);
    static bool Live(const ColliderBase& c) { return c.proxy_ != ColliderBase::kNoProxy; }
    bool Pairs(uint32_t a, uint32_t b) const;
    void Consider(uint32_t a, uint32_t b);
    void Touch(uint32_t id) {
        if (proxies_[id].queued) return;
        proxies_[id].queued = true;
        touched_.push_back(id);
    }
    void RefreshAll(bool rebind, bool everything);
    void Refresh(uint32_t id, bool rebind);
    void Rejoin(uint32_t id, bool rebind);
    bool ShapeBox(Proxy& p);
    void CountStill(Proxy& p, uint32_t id, bool changed);
    template <class F>
    void ForEachStaticNear(F&& f);
    static void Exclude(const StaticTree::Entry& s, MovingGrid::Entry& e);
    void CopyBox(uint32_t id, MovingGrid::Entry& e) const;
    void RebuildStatics();
    void Untrack(Tracked& t);
    Report MakeReport(Report::Kind kind, const Tracked& t) const;
    const Tracked* FindTracked(uint64_t key) const;
    bool TakesStay(const ColliderBase& c) const;
    ColliderBase* StandIn(const ColliderBase& c);

    std::vector<Proxy> proxies_;
    std::vector<uint32_t> freeIds_, pendingFree_;  // ids are reused only after the broadphase dropped them
    std::vector<uint32_t> touched_;  // new colliders and static ones that moved
    // The static entries near each moving collider: one run per collider, made when it asks the tree
    // and kept with its grid entry until it asks again (ForEachStaticNear).
    std::vector<StaticTree::Entry> near_, nearNext_;
    MovingGrid broadphase_;     // the moving colliders
    StaticTree tree_;           // the static ones
    std::vector<uint32_t> settled_;  // moving colliders without a body that kept still: the tree's next members
    std::vector<std::pair<uint32_t, uint32_t>> staticPairs_;  // overlapping static pairs, a trigger first
    uint32_t epoch_ = 0;
    uint64_t shapeEdits_ = 0;
    std::vector<Overlap> overlaps_;
    std::vector<Tracked> tracked_, trackedNext_;  // the last step's pairs, by key
    std::vector<Tracked> found_;                  // this step's, by key
    uint8_t stayCallback_;
    uint32_t step_ = 0;
    std::vector<Detached> standIns_, expiring_;
};

}  // namespace engine
