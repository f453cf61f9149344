// A generated city at constant density: 60 % buildings (box colliders), 30 % coin triggers (sphere
// triggers with a component that counts what enters), 10 % cars (a simulated body, a box collider and
// a driver) driving along the streets between the blocks, through the coins. In the city's traffic
// each street has a lane each way and one speed, and a car turns round into the other lane at the
// city's edge, so cars rarely meet; in the crash test they drive both ways along every street, at
// speeds of their own, and pile up where they meet (most of its cost is the contacts).
// At 1,000, 5,000, 20,000 and 50,000 objects:
// - a frame of 1/60 s (about one physics step): ms per frame and times real time;
// - loading the city into a scene and unloading the scene: ms each;
// - live heap per object of the city, and per object with a transform and one component.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {
using namespace engine;

constexpr float kFrame = 1.f / 60;
constexpr float kCell = 10;  // one object per cell: buildings at the centre, lanes along the edges

class CoinCounter final : public Component {
public:
    long enters = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++enters; }
};

// Keeps its car within the city: at an edge the car turns round (into the other lane, `laneChange`
// away across the street, when it has one).
class Driver final : public Component {
public:
    float limit = 0;
    float laneChange = 0;

protected:
    void FixedUpdate() override {
        Rigidbody& body = *rigidbody;
        const Vector3 p = transform().position();
        const Vector3 v = body.velocity;
        if ((p.x > limit && v.x > 0) || (p.x < 0 && v.x < 0) || (p.z > limit && v.z > 0) || (p.z < 0 && v.z < 0)) {
            body.velocity = -v;
            if (laneChange != 0) transform().SetPosition(p + Vector3(0, 0, v.x > 0 ? laneChange : -laneChange));
        }
    }

public:
    Ref<Rigidbody> rigidbody;
};

// Bytes in use: malloc's heap and the blocks it maps on their own for large requests (a scene's
// long lists), which its heap figure leaves out.
double LiveHeap() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    RegisterPhysicsTypes();
    TypeRegistry::Get().RegisterComponent<CoinCounter>("CoinCounter");
    TypeRegistry::Get().RegisterComponent<Driver>("Driver");
    Debug::SetEchoToStderr(false);
}

enum class Traffic { Lanes, Crashes };

// The city as a scene file would make it: detached objects, then one Attach.
Detached MakeCity(int objects, Traffic traffic = Traffic::Lanes, int maxCars = INT32_MAX) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> unit(0, 1);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(objects))));
    const float limit = side * kCell;
    std::vector<float> streetSpeed(static_cast<size_t>(side) + 1);
    for (float& speed : streetSpeed) speed = 5 + 10 * unit(random);
    Detached city;
    int cars = 0;
    for (int i = 0; i < objects; ++i) {
        const float x = (i % side) * kCell, z = (i / side) * kCell;
        int kind = i % 10;  // 0-5 buildings, 6-8 coins, 9 cars (beyond maxCars, buildings)
        if (kind == 9 && cars++ >= maxCars) kind = 0;
        if (kind < 6) {
            GameObject& go = city.Add("Building");
            const float height = 6 + 30 * unit(random);
            go.transform().SetPosition(Vector3(x, height / 2, z));
            go.AddComponent<BoxCollider>()->size = Vector3(6, height, 6);
        } else if (kind < 9) {
            GameObject& go = city.Add("Coin");
            go.SetTag("Untagged");
            go.transform().SetPosition(Vector3(x + kCell / 2, 1, z + kCell / 2 * (kind - 6) / 2));
            Ref<SphereCollider> s = go.AddComponent<SphereCollider>();
            s->isTrigger = true;
            s->radius = 0.5f;
            go.AddComponent<CoinCounter>();
        } else {
            GameObject& go = city.Add("Car");
            Ref<Rigidbody> body = go.AddComponent<Rigidbody>();
            body->useGravity = false;
            Ref<Driver> driver = go.AddComponent<Driver>();
            driver->rigidbody = body;
            driver->limit = limit;
            if (traffic == Traffic::Lanes) {
                // Along the street north of its block: eastbound 1 south of the middle, westbound 1 north.
                const bool east = (i / 10) % 2 == 0;
                go.transform().SetPosition(Vector3(x, 0.75f, z + kCell / 2 + (east ? -1.f : 1.f)));
                go.transform().SetEulerAngles(Vector3(0, 90, 0));
                go.AddComponent<BoxCollider>()->size = Vector3(1.8f, 1.5f, 4);
                const float speed = streetSpeed[static_cast<size_t>(i / side)];
                body->velocity = Vector3(east ? speed : -speed, 0, 0);
                driver->laneChange = 2;
                continue;
            }
            const bool alongX = (i / 10) % 2 == 0;
            go.transform().SetPosition(alongX ? Vector3(x, 0.75f, z + kCell / 2) : Vector3(x + kCell / 2, 0.75f, z));
            go.transform().SetEulerAngles(Vector3(0, alongX ? 90 : 0, 0));
            go.AddComponent<BoxCollider>()->size = Vector3(2, 1.5f, 4);
            const float speed = (5 + 10 * unit(random)) * (unit(random) < 0.5f ? -1 : 1);
            body->velocity = alongX ? Vector3(speed, 0, 0) : Vector3(0, 0, speed);
        }
    }
    return city;
}

void RunFrames(benchmark::State& state, Traffic traffic, int maxCars = INT32_MAX) {
    Setup();
    World& world = World::Current();
    world.BeginRun();
    world.Attach(MakeCity(static_cast<int>(state.range(0)), traffic, maxCars), world.activeScene());
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);  // started, the static set built
    // Each frame is timed too: the median frame shows the engine's cost on a machine shared with
    // others, where bursts of their work lift the mean.
    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.Frame(kFrame);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_frame_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
    world.EndRun();
}

void BM_City_Frame(benchmark::State& state) { RunFrames(state, Traffic::Lanes); }
void BM_City_Crashes(benchmark::State& state) { RunFrames(state, Traffic::Crashes); }
// The same 500 cars in ever larger cities: what the static part of a city costs a frame.
void BM_City_500Cars(benchmark::State& state) { RunFrames(state, Traffic::Lanes, 500); }
// A fixed run of frames (10 s of game time after the warm-up), so that every run measures the same
// city states (in the crash test the later frames hold more contacts).
BENCHMARK(BM_City_Frame)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_City_Crashes)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_City_500Cars)->Arg(5000)->Arg(20000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(600);

// Load: the objects made and attached (Awake, OnEnable) and the first frame, which starts them and
// builds the physics world; unload: the scene torn down. Also the live heap per object.
void BM_City_LoadUnload(benchmark::State& state) {
    Setup();
    World& world = World::Current();
    world.BeginRun();
    const int n = static_cast<int>(state.range(0));
    double load = 0, unload = 0, bytes = 0;
    auto loadAndUnload = [&] {
        const double before = LiveHeap();
        auto t0 = std::chrono::steady_clock::now();
        Scene& scene = world.CreateScene("City", 1);
        world.Attach(MakeCity(n), scene);
        world.Frame(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        bytes += (LiveHeap() - before) / n;
        world.UnloadScene(scene);
        world.Frame(kFrame);
        auto t2 = std::chrono::steady_clock::now();
        load += std::chrono::duration<double, std::milli>(t1 - t0).count();
        unload += std::chrono::duration<double, std::milli>(t2 - t1).count();
    };
    // Once uncounted first: what earlier benchmarks in the process left (a run's lists, malloc's
    // caches) is settled before the heap is counted, which could otherwise read as a negative figure.
    loadAndUnload();
    load = unload = bytes = 0;
    for (auto _ : state) loadAndUnload();
    const double k = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load / k;
    state.counters["unload_ms"] = unload / k;
    state.counters["bytes_per_object"] = bytes / k;
    world.EndRun();
}
BENCHMARK(BM_City_LoadUnload)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

// An object with its transform and one component that overrides no callback.
void BM_Memory_TransformAndOneComponent(benchmark::State& state) {
    Setup();
    World& world = World::Current();
    world.BeginRun();
    constexpr int n = 20000;
    double bytes = 0;
    for (auto _ : state) {
        world.BeginRun();  // a fresh run: the world's own lists are counted whole, not left from the last
        const double before = LiveHeap();
        Scene& scene = world.CreateScene("Props", 1);
        Detached d;
        for (int i = 0; i < n; ++i) d.Add("Prop").AddComponent<CoinCounter>();
        world.Attach(std::move(d), scene);
        bytes += (LiveHeap() - before) / n;
        world.UnloadScene(scene);
    }
    state.counters["bytes_per_object"] = bytes / static_cast<double>(state.iterations());
    world.EndRun();
}
BENCHMARK(BM_Memory_TransformAndOneComponent)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
