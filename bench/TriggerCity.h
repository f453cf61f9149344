#pragma once
// The trigger benchmarks' scene: a 2 km city with 500 static trigger volumes (boxes turned about y)
// and a number of colliders without bodies that code moves between steps (cars as boxes, people as
// capsules), made the same way from a fixed seed for every benchmark that uses it.
#include <algorithm>
#include <cmath>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"

namespace bench {
using namespace engine;

// Counts the reports its trigger volume receives; while `log` is set, it also notes the other side of
// each enter and stay, that is the pairs overlapping at this step.
class Counter : public Component {
public:
    long reports = 0;
    int self = 0;  // this trigger's index in TriggerCity::colliders
    std::vector<std::pair<int, const Collider*>>* log = nullptr;

protected:
    void OnTriggerEnter(Collider& other) override { Note(other); }
    void OnTriggerStay(Collider& other) override { Note(other); }
    void OnTriggerExit(Collider&) override { ++reports; }

private:
    void Note(const Collider& other) {
        ++reports;
        if (log) log->emplace_back(self, &other);
    }
};

// Pairs of indices into TriggerCity::colliders, the lower first, sorted.
using PairList = std::vector<std::pair<int, int>>;

struct TriggerCity {
    static constexpr float kSize = 2000;
    static constexpr int kTriggers = 500;

    std::vector<Collider*> colliders;  // the triggers first, then the movers
    std::vector<Transform*> movers;
    std::vector<Vector3> velocities;
    std::vector<Counter*> counters;

    // Starts a new run of the world (which ends any earlier one, with its city) and fills it.
    explicit TriggerCity(int moverCount) {
        RegisterPhysicsTypes();
        Debug::SetEchoToStderr(false);
        World::Current().BeginRun();
        std::mt19937 random(2024);
        std::uniform_real_distribution<float> anywhere(0, kSize), unit(0, 1);
        for (int i = 0; i < kTriggers; ++i) {
            GameObject& go = *GameObject::Create("Zone");
            go.transform().SetPosition(Vector3(anywhere(random), 2, anywhere(random)));
            go.transform().SetEulerAngles(Vector3(0, 360 * unit(random), 0));
            Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = Vector3(8 + 22 * unit(random), 4 + 6 * unit(random), 8 + 22 * unit(random));
            colliders.push_back(box.get());
            counters.push_back(go.AddComponent<Counter>().get());
            counters.back()->self = i;
        }
        for (int i = 0; i < moverCount; ++i) {
            const bool car = i % 2 == 0;
            GameObject& go = *GameObject::Create(car ? "Car" : "Walker");
            go.transform().SetPosition(Vector3(anywhere(random), car ? 0.75f : 0.9f, anywhere(random)));
            const float speed = car ? 5 + 10 * unit(random) : 1 + 1.5f * unit(random);
            const float heading = 6.2831853f * unit(random);
            if (car) {
                go.transform().SetEulerAngles(Vector3(0, heading * 57.29578f, 0));
                Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
                box->size = Vector3(2, 1.5f, 4.5f);
                colliders.push_back(box.get());
            } else {
                Ref<CapsuleCollider> capsule = go.AddComponent<CapsuleCollider>();
                capsule->radius = 0.35f;
                capsule->height = 1.8f;
                colliders.push_back(capsule.get());
            }
            movers.push_back(&go.transform());
            velocities.emplace_back(speed * std::sin(heading), 0, speed * std::cos(heading));
        }
        World::Current().Frame(Time::fixedDeltaTime);  // everything started, the broadphase sorted once
    }

    // Every mover goes on by one step, turning back at the city's edge.
    void Move() {
        const float dt = Time::fixedDeltaTime;
        for (size_t i = 0; i < movers.size(); ++i) {
            Vector3 p = movers[i]->position() + velocities[i] * dt;
            for (int axis : {0, 2})
                if (p[axis] < 0 || p[axis] > kSize) {
                    velocities[i][axis] = -velocities[i][axis];
                    p[axis] = std::clamp(p[axis], 0.f, kSize);
                }
            movers[i]->SetPosition(p);
        }
    }

    long Reports() const {
        long n = 0;
        for (const Counter* c : counters) n += c->reports;
        return n;
    }

    // Runs one physics step and returns the trigger pairs it reported as overlapping (enters and
    // stays; a pair of two triggers reports to both and is listed once).
    PairList StepPairs() {
        std::vector<std::pair<int, const Collider*>> log;
        for (Counter* c : counters) c->log = &log;
        PhysicsWorld::Get().FixedStep();
        for (Counter* c : counters) c->log = nullptr;
        std::unordered_map<const Collider*, int> index;
        for (size_t i = 0; i < colliders.size(); ++i) index.emplace(colliders[i], static_cast<int>(i));
        PairList pairs;
        for (const auto& [self, other] : log) {
            const int o = index.at(other);
            pairs.emplace_back(std::min(self, o), std::max(self, o));
        }
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
        return pairs;
    }
};

}  // namespace bench
