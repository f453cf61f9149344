#include "platform/physics/ContactSpace.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>

namespace engine {
namespace {
constexpr uint32_t kTrigger = 1, kDynamic = 2;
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
    broadphase_.Insert(id);
}

void ContactSpace::Remove(ColliderBase& c) {
    if (!Live(c)) return;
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

std::vector<ContactSpace::Overlap>& ContactSpace::FindOverlaps() {
    // Every shape is read first, by proxy id: that is close to the order the colliders were made in,
    // so it walks colliders and transforms mostly in memory order. The broadphase, which keeps its
    // boxes in x order, then takes each box from its proxy.
    for (Proxy& p : proxies_) {
        if (!p.collider) continue;
        p.shape = p.collider->shape();
        const ColliderBase::Attachment at = p.collider->attachment();
        p.body = at.body;
        p.dynamic = at.dynamic;
        const Vector3 skin(p.dynamic ? kContactSkin : 0.f);
        p.boxMin = p.shape.boundsMin - skin;
        p.boxMax = p.shape.boundsMax + skin;
        p.flags = (p.collider->isTrigger ? kTrigger : 0) | (p.dynamic ? kDynamic : 0);
    }
    broadphase_.Update([&](SweepAndPrune::Entry& e) {
        const Proxy& p = proxies_[e.id];
        e.min = p.boxMin;
        e.max = p.boxMax;
        e.flags = p.flags;
    });
    freeIds_.insert(freeIds_.end(), pendingFree_.begin(), pendingFree_.end());
    pendingFree_.clear();
    overlaps_.clear();
    broadphase_.ForEachOverlap(kTrigger | kDynamic,
                               [&](const SweepAndPrune::Entry& a, const SweepAndPrune::Entry& b) { Consider(a.id, b.id); });
    return overlaps_;
}

void ContactSpace::Consider(uint32_t ia, uint32_t ib) {
    const Proxy& A = proxies_[ia];
    const Proxy& B = proxies_[ib];
    const ColliderBase& ca = *A.collider;
    const ColliderBase& cb = *B.collider;
    if (&ca.gameObject() == &cb.gameObject()) return;
    if (A.body && A.body == B.body) return;
    const bool trigger = ca.isTrigger || cb.isTrigger;
    if (!trigger && !A.dynamic && !B.dynamic) return;
    if (!A.body && !B.body && (ca.transform().IsChildOf(cb.transform()) || cb.transform().IsChildOf(ca.transform())))
        return;
    const PairKind kind = trigger ? PairKind::Trigger : PairKind::Contact;
    if (kind == PairKind::Contact) {
        // A contact that was already touching continues while the boxes stay within the skin.
        auto it = tracked_.find(Key(ca, cb));
        const bool touching = it != tracked_.end() && it->second.kind == PairKind::Contact;
        if (!touching && !Overlaps(A.shape, B.shape)) return;
    } else if (!Overlaps(A.shape, B.shape)) {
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
