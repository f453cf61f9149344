#pragma once
// PhysicsWorld: the physics part of the frame. It keeps the colliders, bodies and navigation agents
// that take part (each registers from its OnEnable to its OnDisable) and runs one physics step after
// FixedUpdate of each step of the frame (World.h):
//  1. Bodies integrate (Rigidbody.h, Rigidbody2D.h).
//  2. Every overlap is found, 3D and 2D (ContactSpace.h), and dynamic bodies are pushed out of solid
//     colliders along the axis of least overlap of the two boxes, losing the velocity that drove them in.
//  3. Reports are delivered: exits, then enters, then collision enters, then stays, each in the order
//     the pairs were made; 3D before 2D.
// Since all overlaps are found before any report runs, a callback that moves, activates or destroys
// something changes the next step, not this one's reports.
//
// Reports. A trigger pair (at least one trigger; bodies are not needed) gets OnTriggerEnter on the
// first step it overlaps, OnTriggerStay on each later step it still does, and OnTriggerExit on the
// first step it does not, including when one side stopped taking part (its collider disabled, its
// object deactivated or destroyed): then only the side still there gets the exit. A contact pair
// (neither a trigger, at least one with a simulated body) gets OnCollisionEnter once when the contact
// begins. Each side's report goes to every component of its collider's object, and also to every
// component of its body's object when that is another (a parent), under the engine's error
// containment (Callbacks), whether or not the component is enabled, with the other side's collider.
// A stay is made only for a pair with a component that takes stays on a side (ContactSpace.h), as the
// components are when the step's reports are collected: one added by an earlier report of the same
// step gets its first stay at the next step.
//
// Navigation agents walk in AfterRoutines, once per frame (NavMeshAgent.h).
#include "platform/core/World.h"
#include "platform/physics/ContactSpace.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class NavMeshAgent;
class Rigidbody;
class Rigidbody2D;

// The bodies of one kind that take part, and which object carries which.
template <class Body>
class BodyIndex {
public:
    void Add(Body& b);
    void Remove(Body& b);
    void Clear() {
        all_.clear();
        left_ = 0;
        slot_.clear();
        byObject_.clear();
        ++epoch_;
    }
    // The body on this object or on its nearest ancestor that has one.
    Body* Of(const GameObject& object) const;
    // f(body) for each, in the order they joined.
    template <class F>
    void ForEach(F&& f) const {
        for (Body* b : all_)
            if (b) f(*b);
    }
    uint32_t epoch() const { return epoch_; }  // advances with every body that joins or leaves

private:
    // In the order they joined; one that leaves reads null until half of them have, then the list
    // closes up, so that leaving costs the same however many bodies there are.
    std::vector<Body*> all_;
    size_t left_ = 0;
    std::unordered_map<const Body*, size_t> slot_;
    uint32_t epoch_ = 0;
    struct OnObject {
        Body* first = nullptr;  // the one that joined first
        int count = 0;
    };
    std::unordered_map<const GameObject*, OnObject> byObject_;
};

class PhysicsWorld final : public EngineSystem {
public:
    static PhysicsWorld& Get();

    ContactSpace& space3D() { return space3D_; }
    ContactSpace& space2D() { return space2D_; }
    BodyIndex<Rigidbody>& bodies3D() { return bodies3D_; }
    BodyIndex<Rigidbody2D>& bodies2D() { return bodies2D_; }
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    int64_t stepCount() const { return steps_; }

    void RunStarted() override;
    void FixedStep() override;
    void AfterRoutines() override;
    void RunEnded() override;

private:
    PhysicsWorld() = default;
    void Clear();
    void ResolveContacts(std::vector<ContactSpace::Overlap>& overlaps);
    void Deliver3D(const std::vector<ContactSpace::Report>& reports);
    void Deliver2D(const std::vector<ContactSpace::Report>& reports);

    ContactSpace space3D_{FrameCallbacks::kTriggerStay}, space2D_{FrameCallbacks::kTriggerStay2D};
    BodyIndex<Rigidbody> bodies3D_;
    BodyIndex<Rigidbody2D> bodies2D_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<Rigidbody*> nested_;  // bodies of this step below another object
    int64_t steps_ = 0;
};

}  // namespace engine
