// The engine core's per-frame costs, each against the hand-written code doing the same work on the
// same objects in the same run:
// - frame dispatch: 10,000 components of 8 types with Update and FixedUpdate, one physics step per
//   frame, against a loop making the same virtual calls (also with 500, all in cache); and
//   components that override no callback, which should cost what an empty world costs;
// - references: GetComponent's Ref made and dropped, and a held Ref copied, on 10,000 objects;
// - finding by tag: 50 FindGameObjectsWithTag a frame over 20,000 objects, 500 of them tagged,
//   against copying a prebuilt per-tag vector of the same references;
// - scheduled operations: 10,000 Invokes by operation name, scheduled and fired by one frame.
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

namespace {
using namespace engine;

constexpr float kFrame = 0.02f;  // one physics step per frame
constexpr int kDispatchComponents = 10000;
constexpr int kTagObjects = 20000, kTagged = 500, kFindsPerFrame = 50;
constexpr int kInvokes = 10000;

// The callbacks are public here so that the hand-written loop can make the same calls.
class Behaviour : public Component {
public:
    void FixedUpdate() override = 0;
    void Update() override = 0;
};

// Eight types with a little work of their own in each callback.
template <int K>
class Mover final : public Behaviour {
public:
    float position = 0, velocity = K + 1, timer = 0;
    int laps = 0;
    void FixedUpdate() override { position += velocity * Time::deltaTime; }
    void Update() override {
        timer += Time::deltaTime;
        if (timer > K + 1) {
            timer = 0;
            ++laps;
        }
    }
};

// Overrides no callback at all.
class Idle final : public Component {
public:
    int value = 0;
};

// An operation to schedule by name, and no callback.
class Ticker final : public Component {
public:
    long ticks = 0;
    void Tick() { ++ticks; }
};

template <int K>
void RegisterMover() {
    TypeRegistry::Get().RegisterComponent<Mover<K>>("Mover" + std::to_string(K)).Field("position", &Mover<K>::position);
}

void RegisterBenchTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    [&]<int... K>(std::integer_sequence<int, K...>) { (RegisterMover<K>(), ...); }(std::make_integer_sequence<int, 8>());
    TypeRegistry::Get().RegisterComponent<Idle>("Idle").Field("value", &Idle::value);
    TypeRegistry::Get().RegisterComponent<Ticker>("Ticker").Operation("Tick", &Ticker::Tick);
}

void FreshWorld() {
    RegisterBenchTypes();
    Debug::SetEchoToStderr(false);
    World::Current().BeginRun();
}

// `count` objects, each with one component of one of the eight types, the types interleaved as in a
// scene; then one frame so that every component has started.
std::vector<Behaviour*> DispatchWorld(int count = kDispatchComponents) {
    FreshWorld();
    std::vector<Behaviour*> all;
    for (int i = 0; i < count; ++i) {
        GameObject& go = *GameObject::Create("Actor " + std::to_string(i));
        Behaviour* b = nullptr;
        switch (i % 8) {
            case 0: b = go.AddComponent<Mover<0>>().get(); break;
            case 1: b = go.AddComponent<Mover<1>>().get(); break;
            case 2: b = go.AddComponent<Mover<2>>().get(); break;
            case 3: b = go.AddComponent<Mover<3>>().get(); break;
            case 4: b = go.AddComponent<Mover<4>>().get(); break;
            case 5: b = go.AddComponent<Mover<5>>().get(); break;
            case 6: b = go.AddComponent<Mover<6>>().get(); break;
            default: b = go.AddComponent<Mover<7>>().get(); break;
        }
        all.push_back(b);
    }
    World::Current().Frame(kFrame);
    return all;
}

void BM_Frame_Engine(benchmark::State& state) {
    DispatchWorld(state.range(0));
    const int64_t framesBefore = Time::frameCount;
    const float fixedBefore = Time::fixedTime;
    for (auto _ : state) World::Current().Frame(kFrame);
    const double frames = static_cast<double>(Time::frameCount - framesBefore);
    state.counters["steps_per_frame"] = (Time::fixedTime - fixedBefore) / kFrame / frames;
    World::Current().EndRun();
}
BENCHMARK(BM_Frame_Engine)->Unit(benchmark::kMicrosecond)->Arg(kDispatchComponents)->Arg(500);

// The same calls, in the same order (every FixedUpdate, then every Update), with no engine around them.
void BM_Frame_HandLoop(benchmark::State& state) {
    const std::vector<Behaviour*> all = DispatchWorld(state.range(0));
    for (auto _ : state) {
        Time::deltaTime = kFrame;
        for (Behaviour* b : all) b->FixedUpdate();
        for (Behaviour* b : all) b->Update();
        benchmark::ClobberMemory();
    }
    World::Current().EndRun();
}
BENCHMARK(BM_Frame_HandLoop)->Unit(benchmark::kMicrosecond)->Arg(kDispatchComponents)->Arg(500);

// For scale: the loop with the one check a game's own loop would need, through the public API.
void BM_Frame_HandLoopChecked(benchmark::State& state) {
    const std::vector<Behaviour*> all = DispatchWorld(state.range(0));
    for (auto _ : state) {
        Time::deltaTime = kFrame;
        for (Behaviour* b : all)
            if (b->isActiveAndEnabled()) b->FixedUpdate();
        for (Behaviour* b : all)
            if (b->isActiveAndEnabled()) b->Update();
        benchmark::ClobberMemory();
    }
    World::Current().EndRun();
}
BENCHMARK(BM_Frame_HandLoopChecked)->Unit(benchmark::kMicrosecond)->Arg(kDispatchComponents);

void BM_Frame_EmptyWorld(benchmark::State& state) {
    FreshWorld();
    World::Current().Frame(kFrame);
    for (auto _ : state) World::Current().Frame(kFrame);
    World::Current().EndRun();
}
BENCHMARK(BM_Frame_EmptyWorld)->Unit(benchmark::kMicrosecond);

// 10,000 objects whose one component overrides nothing (and their 10,000 transforms).
void BM_Frame_IdleComponents(benchmark::State& state) {
    FreshWorld();
    for (int i = 0; i < kDispatchComponents; ++i) GameObject::Create("Prop " + std::to_string(i))->AddComponent<Idle>();
    World::Current().Frame(kFrame);
    for (auto _ : state) World::Current().Frame(kFrame);
    World::Current().EndRun();
}
BENCHMARK(BM_Frame_IdleComponents)->Unit(benchmark::kMicrosecond);

// ---- references -----------------------------------------------------------------------------------

// What a game does every frame with references: GetComponent (a Ref made and dropped) on 10,000
// objects, and copying a Ref that something already holds.
void BM_Ref_GetComponent(benchmark::State& state) {
    FreshWorld();
    std::vector<GameObject*> objects;
    for (int i = 0; i < kDispatchComponents; ++i) {
        GameObject& go = *GameObject::Create("Prop " + std::to_string(i));
        go.AddComponent<Idle>()->value = i;
        objects.push_back(&go);
    }
    for (auto _ : state) {
        long sum = 0;
        for (GameObject* go : objects) sum += go->GetComponent<Idle>()->value;
        benchmark::DoNotOptimize(sum);
    }
    World::Current().EndRun();
}
BENCHMARK(BM_Ref_GetComponent)->Unit(benchmark::kMicrosecond);

void BM_Ref_CopyHeld(benchmark::State& state) {
    FreshWorld();
    std::vector<Ref<Idle>> held;
    for (int i = 0; i < kDispatchComponents; ++i) held.push_back(GameObject::Create("Prop")->AddComponent<Idle>());
    for (auto _ : state) {
        long sum = 0;
        for (const Ref<Idle>& r : held) {
            const Ref<Idle> copy = r;
            sum += copy->value;
        }
        benchmark::DoNotOptimize(sum);
    }
    World::Current().EndRun();
}
BENCHMARK(BM_Ref_CopyHeld)->Unit(benchmark::kMicrosecond);

// ---- find by tag ----------------------------------------------------------------------------------

// 20,000 objects, every 40th tagged; answers the tagged ones in creation order.
std::vector<Ref<GameObject>> TagWorld() {
    FreshWorld();
    std::vector<Ref<GameObject>> tagged;
    for (int i = 0; i < kTagObjects; ++i) {
        Ref<GameObject> go = GameObject::Create("Object " + std::to_string(i));
        if (i % (kTagObjects / kTagged) == 0) {
            go->SetTag("Pedestrian");
            tagged.push_back(go);
        } else if (i % 7 == 0) {
            go->SetTag("Car");
        }
    }
    return tagged;
}

// One frame's finds: kFindsPerFrame answers of `find`; how many each found.
template <class Find>
size_t FindsOfAFrame(Find&& find) {
    size_t found = 0;
    for (int i = 0; i < kFindsPerFrame; ++i) {
        auto all = find();
        found = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    return found;
}

std::vector<Ref<GameObject>> FindPedestrians() { return GameObject::FindGameObjectsWithTag("Pedestrian"); }

void BM_FindGameObjectsWithTag(benchmark::State& state) {
    TagWorld();
    size_t found = 0;
    for (auto _ : state) found = FindsOfAFrame(FindPedestrians);
    state.counters["found"] = static_cast<double>(found);
    World::Current().EndRun();
}
BENCHMARK(BM_FindGameObjectsWithTag)->Unit(benchmark::kMicrosecond);

// The same, with one tagged object deactivated or activated again before each frame's finds.
void BM_FindGameObjectsWithTag_OneChangePerFrame(benchmark::State& state) {
    const std::vector<Ref<GameObject>> tagged = TagWorld();
    size_t found = 0;
    bool on = false;
    for (auto _ : state) {
        tagged[tagged.size() / 2]->SetActive(on);
        on = !on;
        found = FindsOfAFrame(FindPedestrians);
    }
    state.counters["found"] = static_cast<double>(found);
    World::Current().EndRun();
}
BENCHMARK(BM_FindGameObjectsWithTag_OneChangePerFrame)->Unit(benchmark::kMicrosecond);

// What a game keeping its own list of those objects would do: copy it.
void BM_FindByTag_CopyPrebuiltVector(benchmark::State& state) {
    const std::vector<Ref<GameObject>> tagged = TagWorld();
    size_t found = 0;
    for (auto _ : state) found = FindsOfAFrame([&] { return tagged; });
    state.counters["found"] = static_cast<double>(found);
    World::Current().EndRun();
}
BENCHMARK(BM_FindByTag_CopyPrebuiltVector)->Unit(benchmark::kMicrosecond);

// For scale: copying plain pointers, which hold no reference that reads empty once destroyed.
void BM_FindByTag_CopyPrebuiltPointers(benchmark::State& state) {
    std::vector<GameObject*> tagged;
    for (const Ref<GameObject>& go : TagWorld()) tagged.push_back(go.get());
    for (auto _ : state) FindsOfAFrame([&] { return tagged; });
    World::Current().EndRun();
}
BENCHMARK(BM_FindByTag_CopyPrebuiltPointers)->Unit(benchmark::kMicrosecond);

// ---- scheduled operations -------------------------------------------------------------------------

std::vector<Ticker*> TickerWorld() {
    FreshWorld();
    std::vector<Ticker*> tickers;
    for (int i = 0; i < kInvokes; ++i)
        tickers.push_back(GameObject::Create("Timer " + std::to_string(i))->AddComponent<Ticker>().get());
    World::Current().Frame(kFrame);
    return tickers;
}

// Each iteration schedules 10,000 operations by name, due at random times within the next frame,
// and runs that frame, which fires them all. Reported per operation.
void BM_Invoke_ScheduleAndFire(benchmark::State& state) {
    const std::vector<Ticker*> tickers = TickerWorld();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> within(0, kFrame);
    std::vector<float> delays(kInvokes);
    for (float& d : delays) d = within(random);
    for (auto _ : state) {
        for (int i = 0; i < kInvokes; ++i) tickers[i]->Invoke("Tick", delays[i]);
        World::Current().Frame(kFrame);
    }
    long ticks = 0;
    for (const Ticker* t : tickers) ticks += t->ticks;
    state.counters["fired_per_iteration"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
    state.counters["per_op"] = benchmark::Counter(static_cast<double>(kInvokes) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    World::Current().EndRun();
}
BENCHMARK(BM_Invoke_ScheduleAndFire)->Unit(benchmark::kMicrosecond);

// The same world's frame with nothing scheduled, for what the frame itself adds above.
void BM_Invoke_FrameAlone(benchmark::State& state) {
    TickerWorld();
    for (auto _ : state) World::Current().Frame(kFrame);
    World::Current().EndRun();
}
BENCHMARK(BM_Invoke_FrameAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
