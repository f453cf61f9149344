#include "platform/physics/ContactSpace.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr uint32_t kTrigger = 1, kDynamic = 2;
// Steps a moving collider without a body must keep still before it counts as static again.
constexpr uint8_t kSettleSteps = 8;
// Settled colliders join the tree in batches of an eighth of its size (at once while it is empty),
// and the tree is built again when more of its entries have left than stay: building it costs
// n log n, so spread over the colliders that made it necessary, each costs log n.
constexpr size_t kBatchDivisor = 8;
// How far a moving collider's box is grown for the statics it may meet, per axis: as far as it moved
// in this many steps since it last asked (at least kNearMin, at most kNearMax; kNearFirst the first
// time), so that it asks the tree again about once in that many steps.
constexpr float kNearSteps = 64, kNearMin = 0.1f, kNearMax = 32, kNearFirst = 1;

bool Within(const Vector3& min, const Vector3& max, const Vector3& outerMin, const Vector3& outerMax) {
    return (min.x >= outerMin.x) & (min.y >= outerMin.y) & (min.z >= outerMin.z) & (max.x <= outerMax.x) &
           (max.y <= outerMax.y) & (max.z <= outerMax.z);
}
}

uint64_t ContactSpace::Key(const ColliderBase& a, const ColliderBase& b) {
    const uint64_t lo = std::min(a.serial_, b.serial_), hi = std::max(a.serial_, b.serial_);
    return lo << 32 | hi;
}

// ---- membership ---------------------------------------------------------------------------------

void ContactSpace::Add(ColliderBase& c) {
    if (Live(c)) return;
    uint32_t id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
    }
    proxies_[id] = Proxy();
    proxies_[id].collider = &c;
    c.proxy_ = id;
    Touch(id);
}

void ContactSpace::Remove(ColliderBase& c) {
    if (!Live(c)) return;
    if (proxies_[c.proxy_].state == Proxy::State::Static)
        tree_.Remove(c.proxy_);
    else if (proxies_[c.proxy_].state == Proxy::State::Moving)
        broadphase_.Remove(c.proxy_);
    proxies_[c.proxy_] = Proxy{};
    pendingFree_.push_back(c.proxy_);
    c.proxy_ = ColliderBase::kNoProxy;
}

void ContactSpace::Destroyed(ColliderBase& c) {
    Remove(c);
    if (c.trackedPairs_ == 0) return;
    ColliderBase* standIn = World::Current().running() ? StandIn(c) : nullptr;
    if (!standIn) {
        Forget(c);
        return;
    }
    for (Tracked& t : tracked_) {
        if (t.a == &c) t.a = standIn;
        if (t.b == &c) t.b = standIn;
    }
    standIn->trackedPairs_ = c.trackedPairs_;
    c.trackedPairs_ = 0;
}

void ContactSpace::Forget(ColliderBase& c) {
    Remove(c);
    if (c.trackedPairs_ == 0) return;
    std::erase_if(tracked_, [&](Tracked& t) {
        if (t.a != &c && t.b != &c) return false;
        Untrack(t);
        return true;
    });
}

void ContactSpace::Clear() {
    for (Proxy& p : proxies_)
        if (p.collider) p.collider->proxy_ = ColliderBase::kNoProxy;
    for (Tracked& t : tracked_) t.a->trackedPairs_ = t.b->trackedPairs_ = 0;
    proxies_.clear();
    freeIds_.clear();
    pendingFree_.clear();
    touched_.clear();
    near_.clear();
    nearNext_.clear();
    broadphase_ = MovingGrid();
    tree_.Clear();
    settled_.clear();
    staticPairs_.clear();
    overlaps_.clear();
    tracked_.clear();
    standIns_.clear();
    expiring_.clear();
}

ColliderBase* ContactSpace::StandIn(const ColliderBase& c) {
    const TypeInfo* type = c.type();
    if (!type || !type->factory) return nullptr;
    Detached d;
    GameObject& go = d.Add(c.gameObject().name);
    go.SetTag(c.gameObject().tag());
    go.SetLayer(c.gameObject().layer());
    go.transform().SetPositionAndRotation(c.transform().position(), c.transform().rotation());
    go.transform().SetLocalScale(c.transform().lossyScale());
    std::unique_ptr<Object> made = TypeRegistry::Get().Create(*type);
    for (const FieldInfo* f : type->AllFields())
        f->type->Assign(f->address(made.get()), f->address(const_cast<Object*>(static_cast<const Object*>(&c))));
    auto* copy = static_cast<ColliderBase*>(made.release());
    go.AddComponent(std::unique_ptr<Component>(copy), type->cppType);
    standIns_.push_back(std::move(d));
    return copy;
}

void ContactSpace::ReleaseStandIns() { expiring_.clear(); }

// ---- a step -------------------------------------------------------------------------------------

// The broadphase box and flags of a collider from its shape (made again only when it changed); true
// when it was made again.
inline bool ContactSpace::ShapeBox(Proxy& p) {
    ColliderBase& c = *p.collider;
    Vector3 min, max;
    uint32_t stamp = 0;
    const bool changed = c.CachedBounds(min, max, stamp) || stamp != p.boxStamp;
    p.boxStamp = stamp;
    p.moved = false;
    p.dynamic = p.kinematic && !*p.kinematic;
    const Vector3 skin(p.dynamic ? kContactSkin : 0.f);
    p.boxMin = min - skin;
    p.boxMax = max + skin;
    p.flags = (c.isTrigger ? kTrigger : 0) | (p.dynamic ? kDynamic : 0);
    return changed;
}

// A moving collider without a body that kept still for a while is the tree's next member.
inline void ContactSpace::CountStill(Proxy& p, uint32_t id, bool changed) {
    if (p.body || changed) {
        p.still = 0;
    } else if (p.still < kSettleSteps && ++p.still == kSettleSteps) {
        settled_.push_back(id);
    }
}

// The shape (made again only when it changed), the body (found again after bodies or parents
// changed), and the broadphase box and flags of one collider; a static collider that moved, gained
// a body or changed its kind leaves the tree. The moving ones, every step, take the short way.
inline void ContactSpace::Refresh(uint32_t id, bool rebind) {
    Proxy& p = proxies_[id];
    if (rebind || !p.attached || p.state != Proxy::State::Moving) {
        Rejoin(id, rebind);
        return;
    }
    CountStill(p, id, ShapeBox(p));
}

void ContactSpace::Rejoin(uint32_t id, bool rebind) {
    Proxy& p = proxies_[id];
    ColliderBase& c = *p.collider;
    if (rebind || !p.attached) {
        const ColliderBase::Attachment a = c.attachment();
        p.body = a.body;
        p.kinematic = a.kinematic;
        p.attached = true;
    }
    bool joins = false;
    if (p.state == Proxy::State::Static) {
        // Its transform tells when it moved (Moved), so a static collider that did not costs a look
        // at its own fields only.
        const uint32_t kind = c.isTrigger ? kTrigger : 0;
        if (!p.moved && !p.body && kind == (p.flags & kTrigger) && c.params() == c.cacheParams_) return;
        tree_.Remove(id);
        p.state = Proxy::State::Moving;
        p.still = 0;
        joins = true;
    }
    const bool changed = ShapeBox(p);
    if (p.state == Proxy::State::New) {
        // A new collider without a body counts as still: it joins the tree with the next batch.
        p.state = Proxy::State::Moving;
        p.still = kSettleSteps;
        if (!p.body) settled_.push_back(id);
        joins = true;
    } else {
        CountStill(p, id, changed);
    }
    if (joins) broadphase_.Insert({{p.boxMin, p.boxMax, id, p.flags}});
}

void ContactSpace::CopyBox(uint32_t id, MovingGrid::Entry& e) const {
    const Proxy& p = proxies_[id];
    e.min = p.boxMin;
    e.max = p.boxMax;
    e.flags = p.flags;
}

// Builds the tree again from its members and the settled moving colliders, and finds the pairs
// among them (each trigger asks the tree for what it meets).
void ContactSpace::RebuildStatics() {
    std::vector<StaticTree::Entry> entries;
    entries.reserve(tree_.size() + settled_.size());
    tree_.ForEach([&](const StaticTree::Entry& e) { entries.push_back(e); });
    for (uint32_t id : settled_) {
        Proxy& p = proxies_[id];
        if (!p.collider || p.state != Proxy::State::Moving || p.body || p.still < kSettleSteps) continue;
        broadphase_.Remove(id);
        p.state = Proxy::State::Static;
        p.moved = false;
        p.collider->transform().Watch();
        entries.push_back({p.boxMin, p.boxMax, id, p.flags});
    }
    settled_.clear();
    tree_.Build(std::move(entries));
    staticPairs_.clear();
    tree_.ForEach([&](const StaticTree::Entry& t) {
        if (!(t.flags & kTrigger)) return;
        tree_.Query(t.min, t.max, [&](const StaticTree::Entry& o) {
            if (o.id == t.id || ((o.flags & kTrigger) && o.id < t.id)) return;
            if (Pairs(t.id, o.id) && Overlaps(shape(t.id), shape(o.id))) staticPairs_.emplace_back(t.id, o.id);
        });
    });
}

// Every collider after bodies, parents or shape fields changed (`everything`); otherwise the moving
// ones, the new ones and the static ones that moved, so a static collider that did not costs nothing.
void ContactSpace::RefreshAll(bool rebind, bool everything) {
    if (everything) {
        for (uint32_t id = 0; id < proxies_.size(); ++id) {
            proxies_[id].queued = false;
            if (proxies_[id].collider) Refresh(id, rebind);
        }
        touched_.clear();
        broadphase_.Update([&](MovingGrid::Entry& e) { CopyBox(e.id, e); });
        return;
    }
    // The moving ones in the order of ids, which is about the order they sit in memory, each box
    // written to the grid as it is made.
    broadphase_.Update([&](MovingGrid::Entry& e) {
        if (!proxies_[e.id].collider) return;  // removed since the last step: dropped before the search
        Refresh(e.id, false);
        CopyBox(e.id, e);
    });
    for (size_t i = 0; i < touched_.size(); ++i) {
        const uint32_t id = touched_[i];
        Proxy& p = proxies_[id];
        if (!p.queued) continue;
        p.queued = false;
        if (p.collider && p.state != Proxy::State::Moving) Refresh(id, false);
    }
    touched_.clear();
}

// f(moving entry, static entry) for each static entry whose box meets a moving collider's. Each
// moving collider keeps its box grown by a margin (the entry's near*) and the static entries that
// meet it, a run of `near_` asked of the tree again only when the box leaves it or the tree was
// rebuilt. Within that box it also keeps a free box (free*) that meets none of them: while its box
// stays inside, and none of them met it when the free box was made, it meets no static and the run
// is not read. The runs stay where they are until their collider asks again (its new run goes at the
// end); the pool is closed up, in the order of ids, once less than half of it is in use.
template <class F>
void ContactSpace::ForEachStaticNear(F&& f) {
    size_t inUse = 0;
    broadphase_.ForEach([&](MovingGrid::Entry& e) {
        const bool asks = e.nearBuild != tree_.build() || !Within(e.min, e.max, e.nearMin, e.nearMax);
        if (asks) {
            Vector3 margin(kNearFirst);
            if (e.nearBuild != 0 && step_ != e.nearStep) {
                // As far as it moved per step since it last asked (from the middle of the box it
                // asked with, which is the middle of the collider's box then).
                const Vector3 from = (e.nearMin + e.nearMax) * 0.5f, centre = (e.min + e.max) * 0.5f;
                const Vector3 perStep = glm::abs(centre - from) / static_cast<float>(step_ - e.nearStep);
                margin = glm::clamp(perStep * kNearSteps + kNearMin, Vector3(kNearMin), Vector3(kNearMax));
                // Back from a broken (NaN) place the motion tells nothing, and a NaN margin would
                // find nothing: asked as the first time.
                if (!std::isfinite(margin.x + margin.y + margin.z)) margin = Vector3(kNearFirst);
            }
            e.nearStep = step_;
            e.nearMin = e.min - margin;
            e.nearMax = e.max + margin;
            e.nearBuild = tree_.build();
            e.nearAt = static_cast<uint32_t>(near_.size());
            tree_.Query(e.nearMin, e.nearMax, [&](const StaticTree::Entry& s) { near_.push_back(s); });
            e.nearCount = static_cast<uint32_t>(near_.size()) - e.nearAt;
        }
        inUse += e.nearCount;
        if (!asks && !e.nearMeets && Within(e.min, e.max, e.freeMin, e.freeMax)) return;
        e.nearMeets = false;
        e.freeMin = e.nearMin;
        e.freeMax = e.nearMax;
        for (uint32_t k = e.nearAt; k < e.nearAt + e.nearCount; ++k) {
            const StaticTree::Entry& s = near_[k];
            if (BoxesMeet(s.min, s.max, e.min, e.max)) {
                if (!tree_.Contains(s.id)) continue;  // left the tree since: it meets nothing
                e.nearMeets = true;
                f(e, s);
            } else {
                Exclude(s, e);
            }
        }
    });
    if (near_.size() <= 2 * inUse + 1024) return;
    nearNext_.clear();
    nearNext_.reserve(inUse);
    broadphase_.ForEach([&](MovingGrid::Entry& e) {
        const auto from = near_.begin() + e.nearAt;
        e.nearAt = static_cast<uint32_t>(nearNext_.size());
        nearNext_.insert(nearNext_.end(), from, from + e.nearCount);
    });
    std::swap(near_, nearNext_);
}

// Shrinks the free box of a moving entry so that no box inside it meets the static box `s` (which
// the entry's box does not meet): on the side of `s` along the axis where they are furthest apart.
// Touching counts as meeting, so the free box stops just short of `s`.
void ContactSpace::Exclude(const StaticTree::Entry& s, MovingGrid::Entry& e) {
    int axis = -1;
    float gap = 0;
    bool below = false;  // s lies below the box along `axis`
    for (int a = 0; a < 3; ++a) {
        const float under = e.min[a] - s.max[a], over = s.min[a] - e.max[a];
        if (under > gap) {
            gap = under;
            axis = a;
            below = true;
        }
        if (over > gap) {
            gap = over;
            axis = a;
            below = false;
        }
    }
    if (axis < 0) {  // apart along no axis (a broken box): nothing is free, the run is read each step
        e.freeMin = Vector3(INFINITY);
        e.freeMax = Vector3(-INFINITY);
        return;
    }
    if (below) {
        e.freeMin[axis] = std::max(e.freeMin[axis], std::nextafter(s.max[axis], INFINITY));
    } else {
        e.freeMax[axis] = std::min(e.freeMax[axis], std::nextafter(s.min[axis], -INFINITY));
    }
}

std::vector<ContactSpace::Overlap>& ContactSpace::FindOverlaps(uint32_t bodiesEpoch) {
    ++step_;
    const uint32_t epoch = bodiesEpoch + Transform::hierarchyEpoch();
    const bool rebind = epoch != epoch_;
    epoch_ = epoch;
    // A static collider needs a look only when it moved, when bodies or parents changed, or when some
    // collider's shape fields were assigned since the last step; otherwise the step never touches it.
    const bool edited = ShapeEdits::count != shapeEdits_;
    shapeEdits_ = ShapeEdits::count;
    RefreshAll(rebind, rebind || edited);
    if ((!settled_.empty() && settled_.size() >= tree_.size() / kBatchDivisor) || tree_.tombstones() > tree_.size())
        RebuildStatics();

    broadphase_.Settle();  // without those that left or settled
    freeIds_.insert(freeIds_.end(), pendingFree_.begin(), pendingFree_.end());
    pendingFree_.clear();
    overlaps_.clear();
    // Each pair with the box lower along x first (the lower id first between equals).
    auto lowX = [&](uint32_t id) { return std::pair(proxies_[id].boxMin.x, id); };
    auto considerInOrder = [&](uint32_t a, uint32_t b) {
        if (lowX(b) < lowX(a)) std::swap(a, b);
        Consider(a, b);
    };
    for (const auto& [t, o] : staticPairs_)
        if (tree_.Contains(t) && tree_.Contains(o)) considerInOrder(t, o);
    broadphase_.ForEachOverlap(kTrigger | kDynamic,
                               [&](const MovingGrid::Entry& a, const MovingGrid::Entry& b) { considerInOrder(a.id, b.id); });
    ForEachStaticNear([&](const MovingGrid::Entry& m, const StaticTree::Entry& s) {
        if ((m.flags & (kTrigger | kDynamic)) || (s.flags & kTrigger)) considerInOrder(m.id, s.id);
    });
    // Contacts resolve in the order of their boxes along x (the lower box of each pair, then the
    // other), whichever structure found the pair (the order of the trigger pairs does not matter:
    // their reports are sorted).
    const auto contacts = std::partition(overlaps_.begin(), overlaps_.end(),
                                         [](const Overlap& o) { return o.kind == PairKind::Contact; });
    struct Ordered {
        std::pair<float, uint32_t> first, second;
        Overlap overlap;
    };
    std::vector<Ordered> ordered;
    ordered.reserve(static_cast<size_t>(contacts - overlaps_.begin()));
    for (auto it = overlaps_.begin(); it != contacts; ++it) {
        const auto a = lowX(it->a), b = lowX(it->b);
        ordered.push_back({std::min(a, b), std::max(a, b), *it});
    }
    std::sort(ordered.begin(), ordered.end(), [](const Ordered& x, const Ordered& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    for (size_t i = 0; i < ordered.size(); ++i) overlaps_[i] = ordered[i].overlap;
    return overlaps_;
}

// Whether two colliders may pair at all: not on one object, not of one body, and (without bodies)
// not an object and its ancestor; at least one a trigger or simulated.
bool ContactSpace::Pairs(uint32_t ia, uint32_t ib) const {
    const Proxy& A = proxies_[ia];
    const Proxy& B = proxies_[ib];
    const ColliderBase& ca = *A.collider;
    const ColliderBase& cb = *B.collider;
    if (&ca.gameObject() == &cb.gameObject()) return false;
    if (A.body && A.body == B.body) return false;
    if (!ca.isTrigger && !cb.isTrigger && !A.dynamic && !B.dynamic) return false;
    return A.body || B.body || !(ca.transform().IsChildOf(cb.transform()) || cb.transform().IsChildOf(ca.transform()));
}

void ContactSpace::Consider(uint32_t ia, uint32_t ib) {
    if (!Pairs(ia, ib)) return;
    const ColliderBase& ca = *proxies_[ia].collider;
    const ColliderBase& cb = *proxies_[ib].collider;
    const bool trigger = ca.isTrigger || cb.isTrigger;
    const PairKind kind = trigger ? PairKind::Trigger : PairKind::Contact;
    if (kind == PairKind::Contact) {
        // A contact that was already touching continues while the boxes stay within the skin.
        const Tracked* t = FindTracked(Key(ca, cb));
        const bool touching = t && t->kind == PairKind::Contact;
        if (!touching && !Overlaps(shape(ia), shape(ib))) return;
    } else if (!Overlaps(shape(ia), shape(ib))) {
        return;
    }
    Overlap o;
    o.a = ia;
    o.b = ib;
    if (trigger && !ca.isTrigger) std::swap(o.a, o.b);
    o.kind = kind;
    overlaps_.push_back(o);
}

void ContactSpace::Untrack(Tracked& t) {
    --t.a->trackedPairs_;
    --t.b->trackedPairs_;
}

const ContactSpace::Tracked* ContactSpace::FindTracked(uint64_t key) const {
    auto it = std::lower_bound(tracked_.begin(), tracked_.end(), key, [](const Tracked& t, uint64_t k) { return t.key < k; });
    return it != tracked_.end() && it->key == key ? &*it : nullptr;
}

// Whether the collider takes part and a component of its object, or of its body's, takes stays.
bool ContactSpace::TakesStay(const ColliderBase& c) const {
    if (!Live(c)) return false;
    auto any = [&](const GameObject& go) {  // the Transform, first, never takes reports
        const auto& list = go.components();
        for (size_t i = 1; i < list.size(); ++i)
            if (FrameCallbacks::Has(*list[i], stayCallback_)) return true;
        return false;
    };
    const Component* body = proxies_[c.proxy_].body;
    return any(c.gameObject()) || (body && &body->gameObject() != &c.gameObject() && any(body->gameObject()));
}

ContactSpace::Report ContactSpace::MakeReport(Report::Kind kind, const Tracked& t) const {
    Report r;
    r.kind = kind;
    r.key = t.key;
    r.a = Ref<ColliderBase>(t.a);
    r.b = Ref<ColliderBase>(t.b);
    r.toA = Live(*t.a);
    r.toB = Live(*t.b);
    auto bodyOf = [&](const ColliderBase& c) {
        Component* body = proxies_[c.proxy_].body;
        return Ref<Component>(body && &body->gameObject() != &c.gameObject() ? body : nullptr);
    };
    if (r.toA) r.bodyA = bodyOf(*t.a);
    if (r.toB) r.bodyB = bodyOf(*t.b);
    return r;
}

// This step's pairs merged with the last step's, both in key order: a pair in both stays (a trigger
// pair reports a stay), one only found now enters, one only tracked exits.
std::vector<ContactSpace::Report> ContactSpace::CollectReports() {
    for (Detached& d : standIns_) expiring_.push_back(std::move(d));
    standIns_.clear();
    found_.clear();
    for (size_t i = 0; i < overlaps_.size(); ++i) {
        const Overlap& o = overlaps_[i];
        ColliderBase* a = proxies_[o.a].collider;
        ColliderBase* b = proxies_[o.b].collider;
        found_.push_back({Key(*a, *b), a, b, o.kind});
    }
    // Where each found pair came from, to carry a contact's point and normal into its report.
    std::vector<uint32_t> order(found_.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) { return found_[x].key < found_[y].key; });

    std::vector<Report> reports;
    trackedNext_.clear();
    auto enter = [&](const Tracked& t, const Overlap& o) {
        Report r = MakeReport(o.kind == PairKind::Trigger ? Report::Kind::Enter : Report::Kind::ContactEnter, t);
        r.point = o.point;
        r.normal = o.normal;
        r.relativeVelocity = o.relativeVelocity;
        reports.push_back(std::move(r));
    };
    size_t k = 0;
    for (size_t n = 0; n < order.size(); ++n) {
        const Tracked& now = found_[order[n]];
        if (n > 0 && found_[order[n - 1]].key == now.key) continue;  // found twice: once is enough
        for (; k < tracked_.size() && tracked_[k].key < now.key; ++k) {
            Tracked& gone = tracked_[k];
            if (gone.kind == PairKind::Trigger && (Live(*gone.a) || Live(*gone.b)))
                reports.push_back(MakeReport(Report::Kind::Exit, gone));
            Untrack(gone);
        }
        const Overlap& o = overlaps_[order[n]];
        if (k < tracked_.size() && tracked_[k].key == now.key) {
            Tracked& kept = tracked_[k++];
            if (kept.kind == o.kind) {
                if (kept.kind == PairKind::Trigger && (TakesStay(*kept.a) || TakesStay(*kept.b)))
                    reports.push_back(MakeReport(Report::Kind::Stay, kept));
                trackedNext_.push_back(kept);
                continue;
            }
            // A collider switched between trigger and solid: the old pair ends, a new one begins.
            if (kept.kind == PairKind::Trigger) reports.push_back(MakeReport(Report::Kind::Exit, kept));
        } else {
            ++now.a->trackedPairs_;
            ++now.b->trackedPairs_;
        }
        trackedNext_.push_back(now);
        enter(now, o);
    }
    for (; k < tracked_.size(); ++k) {
        Tracked& gone = tracked_[k];
        if (gone.kind == PairKind::Trigger && (Live(*gone.a) || Live(*gone.b)))
            reports.push_back(MakeReport(Report::Kind::Exit, gone));
        Untrack(gone);
    }
    std::swap(tracked_, trackedNext_);
    std::sort(reports.begin(), reports.end(),
              [](const Report& x, const Report& y) { return x.kind != y.kind ? x.kind < y.kind : x.key < y.key; });
    return reports;
}

}  // namespace engine
