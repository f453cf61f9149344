// One physics step's overlap search and report in a 2 km city: 500 trigger volumes and 5,000 moving
// colliders (cars and people), moved by code between steps. Against, in the same run and over the
// same colliders: a hand-written single-axis sweep and prune (sort by min x, sweep, test y and z),
// once reading every box from its collider as a step must, once over boxes read beforehand; and
// testing all pairs.
#include <algorithm>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
using namespace engine;

constexpr float kCity = 2000;
constexpr int kTriggers = 500, kMovers = 5000;

// Counts the reports its trigger volume receives.
class Counter : public Component {
public:
    long reports = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++reports; }
    void OnTriggerStay(Collider&) override { ++reports; }
    void OnTriggerExit(Collider&) override { ++reports; }
};

struct City {
    std::vector<Collider*> colliders;
    std::vector<Transform*> movers;
    std::vector<Vector3> velocities;
    std::vector<Counter*> counters;

    City() {
        RegisterCoreTypes();
        RegisterPhysicsTypes();
        World::Current().BeginRun();
        std::mt19937 random(2024);
        std::uniform_real_distribution<float> anywhere(0, kCity), unit(0, 1);
        for (int i = 0; i < kTriggers; ++i) {
            GameObject& go = *GameObject::Create("Zone");
            go.transform().SetPosition(Vector3(anywhere(random), 2, anywhere(random)));
            go.transform().SetEulerAngles(Vector3(0, 360 * unit(random), 0));
            Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = Vector3(8 + 22 * unit(random), 4 + 6 * unit(random), 8 + 22 * unit(random));
            colliders.push_back(box.get());
            counters.push_back(go.AddComponent<Counter>().get());
        }
        for (int i = 0; i < kMovers; ++i) {
            const bool car = i % 2 == 0;
            GameObject& go = *GameObject::Create(car ? "Car" : "Walker");
            go.transform().SetPosition(Vector3(anywhere(random), car ? 0.75f : 0.9f, anywhere(random)));
            if (car) {
                Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
                box->size = Vector3(2, 1.5f, 4.5f);
                colliders.push_back(box.get());
            } else {
                Ref<CapsuleCollider> capsule = go.AddComponent<CapsuleCollider>();
                capsule->radius = 0.35f;
                capsule->height = 1.8f;
                colliders.push_back(capsule.get());
            }
            const float speed = car ? 5 + 10 * unit(random) : 1 + 1.5f * unit(random);
            const float heading = 6.2831853f * unit(random);
            movers.push_back(&go.transform());
            velocities.emplace_back(speed * std::sin(heading), 0, speed * std::cos(heading));
        }
        PhysicsWorld::Get().FixedStep();  // first sort of the broadphase
    }

    // Every mover goes on by one step, turning back at the city's edge.
    void Move() {
        const float dt = Time::fixedDeltaTime;
        for (size_t i = 0; i < movers.size(); ++i) {
            Vector3 p = movers[i]->position() + velocities[i] * dt;
            for (int axis : {0, 2})
                if (p[axis] < 0 || p[axis] > kCity) {
                    velocities[i][axis] = -velocities[i][axis];
                    p[axis] = std::clamp(p[axis], 0.f, kCity);
                }
            movers[i]->SetPosition(p);
        }
    }

    long Reports() const {
        long n = 0;
        for (const Counter* c : counters) n += c->reports;
        return n;
    }
};

City& TheCity() {
    static City city;
    return city;
}

struct Box {
    Vector3 min, max;
    bool trigger;
};

void ReadBoxes(const City& city, std::vector<Box>& boxes) {
    boxes.clear();
    for (const Collider* c : city.colliders) {
        const Bounds b = c->bounds();
        boxes.push_back({b.min(), b.max(), c->isTrigger});
    }
}

// The baseline: sort by min x, sweep, test y and z; pairs with a trigger count.
long SweepOnce(std::vector<Box>& boxes) {
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.min.x < b.min.x; });
    long pairs = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size() && boxes[j].min.x <= boxes[i].max.x; ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            if ((a.trigger || b.trigger) && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
                b.min.z <= a.max.z)
                ++pairs;
        }
    return pairs;
}

void BM_PhysicsStep(benchmark::State& state) {
    City& city = TheCity();
    const long before = city.Reports();
    for (auto _ : state) {
        state.PauseTiming();
        city.Move();
        state.ResumeTiming();
        PhysicsWorld::Get().FixedStep();
    }
    state.counters["reports_per_step"] =
        benchmark::Counter(static_cast<double>(city.Reports() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_BaselineSweepReadingBoxes(benchmark::State& state) {
    City& city = TheCity();
    std::vector<Box> boxes;
    long pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        city.Move();
        state.ResumeTiming();
        ReadBoxes(city, boxes);
        pairs = SweepOnce(boxes);
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["box_pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_BaselineSweepReadingBoxes)->Unit(benchmark::kMicrosecond);

void BM_BaselineSweepOverReadyBoxes(benchmark::State& state) {
    City& city = TheCity();
    std::vector<Box> boxes, work;
    long pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        city.Move();
        ReadBoxes(city, boxes);
        work = boxes;
        state.ResumeTiming();
        pairs = SweepOnce(work);
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["box_pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_BaselineSweepOverReadyBoxes)->Unit(benchmark::kMicrosecond);

void BM_AllPairs(benchmark::State& state) {
    City& city = TheCity();
    std::vector<Box> boxes;
    long pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        city.Move();
        state.ResumeTiming();
        ReadBoxes(city, boxes);
        pairs = 0;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                if ((a.trigger || b.trigger) && glm::all(glm::lessThanEqual(a.min, b.max)) &&
                    glm::all(glm::lessThanEqual(b.min, a.max)))
                    ++pairs;
            }
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["box_pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_AllPairs)->Unit(benchmark::kMillisecond);

}  // namespace
