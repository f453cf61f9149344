#include "platform/physics/ContactSpace.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>

namespace engine {
namespace {
constexpr uint32_t kTrigger = 1, kDynamic = 2;
// Steps a moving collider without a body must keep still before it counts as static again.
constexpr uint8_t kSettleSteps = 8;
// Settled colliders join the tree in batches of an eighth of its size (at once while it is empty),
// and the tree is built again when more of its entries have left than stay: building it costs
// n log n, so spread over the colliders that made it necessary, each costs log n.
constexpr size_t kBatchDivisor = 8;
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
    for (auto& [key, t] : tracked_) {
        if (t.a == &c) t.a = standIn;
        if (t.b == &c) t.b = standIn;
    }
    standIn->trackedPairs_ = c.trackedPairs_;
    c.trackedPairs_ = 0;
}

void ContactSpace::Forget(ColliderBase& c) {
    Remove(c);
    if (c.trackedPairs_ == 0) return;
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            Untrack(it->second);
            it = tracked_.erase(it);
        } else {
            ++it;
        }
    }
}

void ContactSpace::Clear() {
    for (Proxy& p : proxies_)
        if (p.collider) p.collider->proxy_ = ColliderBase::kNoProxy;
    for (auto& [key, t] : tracked_) t.a->trackedPairs_ = t.b->trackedPairs_ = 0;
    proxies_.clear();
    freeIds_.clear();
    pendingFree_.clear();
    broadphase_ = SweepAndPrune();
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

// The shape (made again only when it changed), the body (found again after bodies or parents
// changed), and the broadphase box and flags of one collider; a static collider that moved, gained
// a body or changed its kind leaves the tree.
void ContactSpace::Refresh(uint32_t id, bool rebind) {
    Proxy& p = proxies_[id];
    ColliderBase& c = *p.collider;
    if (rebind || !p.attached) {
        p.body = c.attachment().body;
        p.attached = true;
    }
    const uint32_t kind = c.isTrigger ? kTrigger : 0;
    if (p.state == Proxy::State::Static) {
        // Its transform tells when it moved (Moved), so a static collider that did not costs a look
        // at its own fields only.
        if (!p.moved && !p.body && kind == (p.flags & kTrigger) && c.params() == c.cacheParams_) return;
        Wake(id);
    }
    p.moved = false;
    bool changed = false;
    const Shape& shape = c.CachedShape(changed);
    p.dynamic = p.body && c.Simulated(*p.body);
    const Vector3 skin(p.dynamic ? kContactSkin : 0.f);
    p.boxMin = shape.boundsMin - skin;
    p.boxMax = shape.boundsMax + skin;
    p.flags = kind | (p.dynamic ? kDynamic : 0);
    if (p.state == Proxy::State::New) {
        // A new collider without a body counts as still: it joins the tree with the next batch.
        p.state = Proxy::State::Moving;
        broadphase_.Insert(id);
        p.still = kSettleSteps;
        if (!p.body) settled_.push_back(id);
        return;
    }
    if (p.body || changed) {
        p.still = 0;
    } else if (p.still < kSettleSteps && ++p.still == kSettleSteps) {
        settled_.push_back(id);
    }
}

void ContactSpace::Wake(uint32_t id) {
    tree_.Remove(id);
    Proxy& p = proxies_[id];
    p.state = Proxy::State::Moving;
    p.still = 0;
    broadphase_.Insert(id);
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

std::vector<ContactSpace::Overlap>& ContactSpace::FindOverlaps(uint32_t bodiesEpoch) {
    const uint32_t epoch = bodiesEpoch + Transform::hierarchyEpoch();
    const bool rebind = epoch != epoch_;
    epoch_ = epoch;
    // A static collider needs a look only when it moved, when bodies or parents changed, or when some
    // collider's shape fields were assigned since the last step; otherwise the step never touches it.
    const bool edited = ShapeEdits::count != shapeEdits_;
    shapeEdits_ = ShapeEdits::count;
    for (uint32_t id = 0; id < proxies_.size(); ++id) {
        const Proxy& p = proxies_[id];
        if (!p.collider || (p.state == Proxy::State::Static && !p.moved && !rebind && !edited)) continue;
        Refresh(id, rebind);
    }
    if ((!settled_.empty() && settled_.size() >= tree_.size() / kBatchDivisor) || tree_.tombstones() > tree_.size())
        RebuildStatics();

    broadphase_.Update([&](SweepAndPrune::Entry& e) {
        const Proxy& p = proxies_[e.id];
        e.min = p.boxMin;
        e.max = p.boxMax;
        e.flags = p.flags;
    });
    freeIds_.insert(freeIds_.end(), pendingFree_.begin(), pendingFree_.end());
    pendingFree_.clear();
    overlaps_.clear();
    // Each pair in the orientation the sweep along x gives it (the lower box first).
    auto lowX = [&](uint32_t id) { return std::pair(proxies_[id].boxMin.x, id); };
    auto considerInOrder = [&](uint32_t a, uint32_t b) {
        if (lowX(b) < lowX(a)) std::swap(a, b);
        Consider(a, b);
    };
    for (const auto& [t, o] : staticPairs_)
        if (tree_.Contains(t) && tree_.Contains(o)) considerInOrder(t, o);
    broadphase_.ForEachOverlap(kTrigger | kDynamic,
                               [&](const SweepAndPrune::Entry& a, const SweepAndPrune::Entry& b) { Consider(a.id, b.id); });
    broadphase_.ForEach([&](const SweepAndPrune::Entry& m) {
        const bool interesting = (m.flags & (kTrigger | kDynamic)) != 0;
        tree_.Query(m.min, m.max, [&](const StaticTree::Entry& s) {
            if (interesting || (s.flags & kTrigger)) considerInOrder(m.id, s.id);
        });
    });
    // Contacts resolve in the order of the sweep along x, whichever structure found the pair (the
    // order of the trigger pairs does not matter: their reports are sorted).
    auto first = [&](const Overlap& o) { return std::min(lowX(o.a), lowX(o.b)); };
    auto second = [&](const Overlap& o) { return std::max(lowX(o.a), lowX(o.b)); };
    const auto contacts = std::partition(overlaps_.begin(), overlaps_.end(),
                                         [](const Overlap& o) { return o.kind == PairKind::Contact; });
    std::sort(overlaps_.begin(), contacts, [&](const Overlap& x, const Overlap& y) {
        const auto fx = first(x), fy = first(y);
        return fx != fy ? fx < fy : second(x) < second(y);
    });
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
        auto it = tracked_.find(Key(ca, cb));
        const bool touching = it != tracked_.end() && it->second.kind == PairKind::Contact;
        if (!touching && !Overlaps(ca.cached_, cb.cached_)) return;
    } else if (!Overlaps(ca.cached_, cb.cached_)) {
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

ContactSpace::Report ContactSpace::MakeReport(Report::Kind kind, const Tracked& t, uint64_t key) const {
    Report r;
    r.kind = kind;
    r.key = key;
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

std::vector<ContactSpace::Report> ContactSpace::CollectReports() {
    ++step_;
    for (Detached& d : standIns_) expiring_.push_back(std::move(d));
    standIns_.clear();
    std::vector<Report> reports;
    for (const Overlap& o : overlaps_) {
        ColliderBase* a = proxies_[o.a].collider;
        ColliderBase* b = proxies_[o.b].collider;
        const uint64_t key = Key(*a, *b);
        auto [it, fresh] = tracked_.try_emplace(key);
        Tracked& t = it->second;
        if (fresh) {
            ++a->trackedPairs_;
            ++b->trackedPairs_;
        } else if (t.kind != o.kind) {
            // A collider switched between trigger and solid: the old pair ends, a new one begins.
            if (t.kind == PairKind::Trigger) reports.push_back(MakeReport(Report::Kind::Exit, t, key));
            fresh = true;
        }
        t.seen = step_;
        if (!fresh) {
            if (t.kind == PairKind::Trigger) reports.push_back(MakeReport(Report::Kind::Stay, t, key));
        } else {
            t.a = a;
            t.b = b;
            t.kind = o.kind;
            Report r = MakeReport(o.kind == PairKind::Trigger ? Report::Kind::Enter : Report::Kind::ContactEnter, t, key);
            r.point = o.point;
            r.normal = o.normal;
            r.relativeVelocity = o.relativeVelocity;
            reports.push_back(std::move(r));
        }
    }
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        Tracked& t = it->second;
        if (t.seen == step_) {
            ++it;
            continue;
        }
        if (t.kind == PairKind::Trigger && (Live(*t.a) || Live(*t.b)))
            reports.push_back(MakeReport(Report::Kind::Exit, t, it->first));
        Untrack(t);
        it = tracked_.erase(it);
    }
    std::sort(reports.begin(), reports.end(),
              [](const Report& x, const Report& y) { return x.kind != y.kind ? x.kind < y.kind : x.key < y.key; });
    return reports;
}

}  // namespace engine
