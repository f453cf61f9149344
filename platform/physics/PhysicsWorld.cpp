#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

// ---- bodies -------------------------------------------------------------------------------------

template <class Body>
void BodyIndex<Body>::Add(Body& b) {
    if (!slot_.try_emplace(&b, all_.size()).second) return;
    ++epoch_;
    all_.push_back(&b);
    OnObject& on = byObject_[&b.gameObject()];
    if (!on.first) on.first = &b;
    ++on.count;
}

template <class Body>
void BodyIndex<Body>::Remove(Body& b) {
    auto at = slot_.find(&b);
    if (at == slot_.end()) return;
    ++epoch_;
    all_[at->second] = nullptr;
    slot_.erase(at);
    if (++left_ * 2 > all_.size()) {
        std::erase(all_, nullptr);
        left_ = 0;
        for (size_t i = 0; i < all_.size(); ++i) slot_[all_[i]] = i;
    }
    auto it = byObject_.find(&b.gameObject());
    if (it == byObject_.end()) return;
    OnObject& on = it->second;
    if (--on.count == 0) {
        byObject_.erase(it);
        return;
    }
    if (on.first != &b) return;
    on.first = nullptr;
    for (Body* other : all_)  // another body on the same object takes over
        if (other && &other->gameObject() == &b.gameObject()) {
            on.first = other;
            break;
        }
}

template <class Body>
Body* BodyIndex<Body>::Of(const GameObject& object) const {
    if (byObject_.empty()) return nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto it = byObject_.find(&t->gameObject()); it != byObject_.end()) return it->second.first;
    return nullptr;
}

template class BodyIndex<Rigidbody>;
template class BodyIndex<Rigidbody2D>;

// ---- the world ----------------------------------------------------------------------------------

namespace {
// A collider's transform (or an ancestor's) was written: its space looks at it again next step.
void TransformWritten(Transform& t) {
    for (const auto& c : t.gameObject().components())
        if (auto* collider = dynamic_cast<ColliderBase*>(c.get())) collider->NoteMoved();
}
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders and bodies leave it from their destructors, which may run at exit.
    static PhysicsWorld* world = [] {
        Transform::SetWatcher(&TransformWritten);
        return new PhysicsWorld();
    }();
    return *world;
}

void PhysicsWorld::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void PhysicsWorld::RemoveAgent(NavMeshAgent& agent) { std::erase(agents_, &agent); }

void PhysicsWorld::Clear() {
    space3D_.Clear();
    space2D_.Clear();
    bodies3D_.Clear();
    bodies2D_.Clear();
    agents_.clear();
}

void PhysicsWorld::RunStarted() {
    Clear();
    steps_ = 0;
    Physics::gravity = Vector3(0, -9.81f, 0);
    Physics::queriesHitTriggers = true;
    Physics2D::gravity = Vector2(0, -9.81f);
}

void PhysicsWorld::RunEnded() { Clear(); }

void PhysicsWorld::AfterRoutines() {
    for (NavMeshAgent* agent : agents_) agent->Walk(Time::deltaTime);
}

void PhysicsWorld::FixedStep() {
    const float dt = Time::fixedDeltaTime;
    // What a step leaves of a body (to tell moves by code at the next one) is noted as the body
    // integrates when nothing else can move it before the step ends: a body at the root moves only
    // by itself and by the contacts, which note what they change. One below another object may
    // still move with it, so those are noted at the end.
    nested_.clear();
    bodies3D_.ForEach([&](Rigidbody& body) {
        body.Integrate(dt);
        if (body.transform().parent()) {
            nested_.push_back(&body);
        } else {
            body.NoteStepEnd();
        }
    });
    bodies2D_.ForEach([dt](Rigidbody2D& body) { body.Integrate(dt); });
    ResolveContacts(space3D_.FindOverlaps(bodies3D_.epoch()));
    space2D_.FindOverlaps(bodies2D_.epoch());
    for (Rigidbody* body : nested_) body->NoteStepEnd();
    bodies2D_.ForEach([](Rigidbody2D& body) { body.NoteStepEnd(); });

    const std::vector<ContactSpace::Report> reports3D = space3D_.CollectReports();
    const std::vector<ContactSpace::Report> reports2D = space2D_.CollectReports();
    Deliver3D(reports3D);
    Deliver2D(reports2D);
    space3D_.ReleaseStandIns();
    space2D_.ReleaseStandIns();
    ++steps_;
}

// ---- solid contacts -----------------------------------------------------------------------------

namespace {

// The pushes a body gets from all its contacts of a step: per axis the largest each way, so two
// floor boxes under a car lift it once, not twice.
struct Push {
    Vector3 up{0}, down{0};
    bool moves = false;  // pushed at all (a body whose contacts only slowed it is not moved)
    void Add(const Vector3& v) {
        up = glm::max(up, v);
        down = glm::min(down, v);
        moves = true;
    }
};

}  // namespace

void PhysicsWorld::ResolveContacts(std::vector<ContactSpace::Overlap>& overlaps) {
    // The bodies the contacts push or slow this step, in the order first met; each body knows its
    // place for the step.
    std::vector<std::pair<Rigidbody*, Push>> pushes;
    auto pushOf = [&](Rigidbody& body) -> Push& {
        if (body.pushStep_ != steps_ + 1) {
            body.pushStep_ = steps_ + 1;
            body.pushSlot_ = static_cast<uint32_t>(pushes.size());
            pushes.emplace_back(&body, Push{});
        }
        return pushes[body.pushSlot_].second;
    };
    for (ContactSpace::Overlap& o : overlaps) {
        if (o.kind != ContactSpace::PairKind::Contact) continue;
        const ContactSpace::Proxy& A = space3D_.proxy(o.a);
        const ContactSpace::Proxy& B = space3D_.proxy(o.b);
        auto* bodyA = static_cast<Rigidbody*>(A.body);
        auto* bodyB = static_cast<Rigidbody*>(B.body);
        const Shape& shapeA = space3D_.shape(o.a);
        const Shape& shapeB = space3D_.shape(o.b);
        const Vector3 lo = glm::max(shapeA.boundsMin, shapeB.boundsMin);
        const Vector3 hi = glm::min(shapeA.boundsMax, shapeB.boundsMax);
        // Per axis, how far A must move to clear B each way; the way out is the shortest of them.
        // (The overlap's own size is not that distance when one box has sunk into the other past
        // its middle, or sits inside it: a body fallen deep into a floor must come out on top.)
        Vector3 depth;
        Vector3 sign;
        for (int i = 0; i < 3; ++i) {
            const float up = shapeB.boundsMax[i] - shapeA.boundsMin[i];
            const float down = shapeA.boundsMax[i] - shapeB.boundsMin[i];
            depth[i] = std::min(up, down);
            sign[i] = up <= down ? 1.f : -1.f;
        }
        int axis = 0;
        for (int i = 1; i < 3; ++i)
            if (depth[i] < depth[axis]) axis = i;
        Vector3 n(0);
        n[axis] = sign[axis];
        const Vector3 va = bodyA ? bodyA->velocity : Vector3(0);
        const Vector3 vb = bodyB ? bodyB->velocity : Vector3(0);
        o.point = (lo + hi) * 0.5f;
        o.normal = n;
        o.relativeVelocity = vb - va;

        const auto frozen = static_cast<RigidbodyConstraints>(static_cast<int>(RigidbodyConstraints::FreezePositionX) << axis);
        const float invA = A.dynamic && !bodyA->IsFrozen(frozen) ? 1 / std::max(bodyA->mass, 1e-7f) : 0.f;
        const float invB = B.dynamic && !bodyB->IsFrozen(frozen) ? 1 / std::max(bodyB->mass, 1e-7f) : 0.f;
        const float sum = invA + invB;
        if (sum <= 0) continue;
        if (depth[axis] > 0) {
            if (invA > 0) pushOf(*bodyA).Add(n * (depth[axis] * invA / sum));
            if (invB > 0) pushOf(*bodyB).Add(-n * (depth[axis] * invB / sum));
        }
        const float approach = glm::dot(va - vb, n);
        if (approach < 0) {
            const float j = -approach / sum;
            if (invA > 0) {
                pushOf(*bodyA);
                bodyA->velocity += n * (j * invA);
            }
            if (invB > 0) {
                pushOf(*bodyB);
                bodyB->velocity -= n * (j * invB);
            }
        }
    }
    // A root body's step end was noted as it integrated (FixedStep): noted again after its contacts.
    for (auto& [body, push] : pushes) {
        if (push.moves) body->SetPosition(body->position() + push.up + push.down);
        if (!body->transform().parent()) body->NoteStepEnd();
    }
}

// ---- reports ------------------------------------------------------------------------------------

namespace {

// Calls f for every component of the collider's object (its Transform aside) and of its body's
// object when that is another, as they are when the report starts.
template <class F>
void ForEachRecipient(ColliderBase& self, const Ref<Component>& body, F&& f) {
    std::vector<Ref<Component>> recipients;
    auto collect = [&](const GameObject& go) {
        const auto& list = go.components();
        for (size_t i = 1; i < list.size(); ++i) recipients.emplace_back(list[i].get());
    };
    collect(self.gameObject());
    if (body) collect(body->gameObject());
    for (const Ref<Component>& c : recipients)
        if (c) f(*c);
}

// The transcript line of a report: "<mover> enters <volume>", "<mover> leaves <volume>" (the trigger
// side named last), "<a> hits <b>". Stays are not written: they come every step.
void TraceReport(const ContactSpace::Report& r) {
    using Kind = ContactSpace::Report::Kind;
    if (r.kind == Kind::Stay || !Trace::Active()) return;
    auto name = [](const Ref<ColliderBase>& c) { return c ? c->gameObject().Path() : std::string("(destroyed)"); };
    const bool swap = r.kind != Kind::ContactEnter && r.a && r.a->isTrigger && !(r.b && r.b->isTrigger);
    const std::string mover = name(swap ? r.b : r.a), other = name(swap ? r.a : r.b);
    const char* verb = r.kind == Kind::Enter ? " enters " : r.kind == Kind::Exit ? " leaves " : " hits ";
    Trace::Emit(TraceKind::Physics, mover + verb + other);
}

template <class C, class Enter, class Stay, class Exit>
void DeliverTrigger(const ContactSpace::Report& r, Enter enter, Stay stay, Exit exit) {
    using Kind = ContactSpace::Report::Kind;
    TraceReport(r);
    auto send = [&](const Ref<ColliderBase>& self, const Ref<Component>& body, const Ref<ColliderBase>& other) {
        if (!self || !other) return;
        auto& o = static_cast<C&>(*other);
        ForEachRecipient(*self, body, [&](Component& c) {
            if (r.kind == Kind::Enter) enter(c, o);
            else if (r.kind == Kind::Stay) stay(c, o);
            else exit(c, o);
        });
    };
    if (r.toA) send(r.a, r.bodyA, r.b);
    if (r.toB) send(r.b, r.bodyB, r.a);
}

Collision CollisionWith(Collider& other, const ContactSpace::Report& r, float side) {
    Collision collision;
    collision.gameObject = Ref<GameObject>(other.gameObject());
    collision.collider = Ref<Collider>(other);
    collision.rigidbody = other.attachedRigidbody();
    collision.relativeVelocity = r.relativeVelocity * side;
    collision.contacts.push_back({r.point, r.normal * side});
    return collision;
}

}  // namespace

void PhysicsWorld::Deliver3D(const std::vector<ContactSpace::Report>& reports) {
    for (const ContactSpace::Report& r : reports) {
        if (r.kind != ContactSpace::Report::Kind::ContactEnter) {
            DeliverTrigger<Collider>(r, &Callbacks::TriggerEnter, &Callbacks::TriggerStay, &Callbacks::TriggerExit);
            continue;
        }
        TraceReport(r);
        auto send = [&](const Ref<ColliderBase>& self, const Ref<Component>& body, const Ref<ColliderBase>& other,
                        float side) {
            if (!self || !other) return;
            auto& o = static_cast<Collider&>(*other);
            ForEachRecipient(*self, body, [&](Component& c) {
                Collision collision = CollisionWith(o, r, side);
                Callbacks::CollisionEnter(c, collision);
            });
        };
        if (r.toA) send(r.a, r.bodyA, r.b, 1);
        if (r.toB) send(r.b, r.bodyB, r.a, -1);
    }
}

void PhysicsWorld::Deliver2D(const std::vector<ContactSpace::Report>& reports) {
    for (const ContactSpace::Report& r : reports)
        DeliverTrigger<Collider2D>(r, &Callbacks::TriggerEnter2D, &Callbacks::TriggerStay2D, &Callbacks::TriggerExit2D);
}

}  // namespace engine
