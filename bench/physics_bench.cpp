// One physics step's overlap search and report in a 2 km city: 500 trigger volumes and 5,000 moving
// colliders (cars and people), moved by code between steps. Against, in the same run and over the
// same colliders:
// - a hand-written single-axis sweep and prune: each step reads every box from its collider (as a
//   step must, since anything may have moved it), restores the order by min x from the last step
//   (insertion sort, as things move little between steps), sweeps along x and tests y and z for the
//   pairs with a trigger; it finds box overlaps only and reports nothing;
// - the same sort and sweep over boxes read beforehand, for the cost of reading them;
// - testing all pairs of boxes.
// The movers are moved with the timer paused, so each figure is the search alone. The same scene
// against Bullet's collision world is bullet_bench.
#include <vector>

#include <benchmark/benchmark.h>

#include "TriggerCity.h"

namespace {
using namespace engine;
using City = bench::TriggerCity;

constexpr int kMovers = 5000;

City& TheCity() {
    static City city(kMovers);
    return city;
}

struct Box {
    Vector3 min{0}, max{0};
    uint32_t collider = 0;  // in City::colliders
    bool trigger = false;
};

// Reads each box's bounds from its collider, as the engine's step does.
void ReadBoxes(const City& city, std::vector<Box>& boxes) {
    for (Box& b : boxes) {
        const Collider& c = *city.colliders[b.collider];
        const Shape shape = c.shape();
        b.min = shape.boundsMin;
        b.max = shape.boundsMax;
        b.trigger = c.isTrigger;
    }
}

std::vector<Box> AllBoxes(const City& city) {
    std::vector<Box> boxes(city.colliders.size());
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i].collider = static_cast<uint32_t>(i);
    ReadBoxes(city, boxes);
    return boxes;
}

// Restores the order by min x (insertion sort: close to linear when little has moved), then sweeps
// along x and tests y and z; a pair counts when one of its boxes is a trigger.
long SortAndSweep(std::vector<Box>& boxes) {
    for (size_t i = 1; i < boxes.size(); ++i) {
        if (!(boxes[i].min.x < boxes[i - 1].min.x)) continue;
        const Box b = boxes[i];
        size_t j = i;
        for (; j > 0 && b.min.x < boxes[j - 1].min.x; --j) boxes[j] = boxes[j - 1];
        boxes[j] = b;
    }
    long pairs = 0;
    const size_t n = boxes.size();
    for (size_t i = 0; i < n; ++i) {
        const Box& a = boxes[i];
        for (size_t j = i + 1; j < n && boxes[j].min.x <= a.max.x; ++j) {
            const Box& b = boxes[j];
            if ((a.trigger || b.trigger) && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
                b.min.z <= a.max.z)
                ++pairs;
        }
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
        static_cast<double>(city.Reports() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The hand sweep over the same boxes; with `readTimed` false the boxes are read outside the timing,
// to show the sweep alone.
void HandSweepAndPrune(benchmark::State& state, bool readTimed) {
    City& city = TheCity();
    std::vector<Box> boxes = AllBoxes(city);
    SortAndSweep(boxes);
    long pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        city.Move();
        if (!readTimed) ReadBoxes(city, boxes);
        state.ResumeTiming();
        if (readTimed) ReadBoxes(city, boxes);
        pairs = SortAndSweep(boxes);
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["box_pairs"] = static_cast<double>(pairs);
}
void BM_HandSweepAndPrune(benchmark::State& state) { HandSweepAndPrune(state, true); }
BENCHMARK(BM_HandSweepAndPrune)->Unit(benchmark::kMicrosecond);
void BM_HandSweepAndPrune_BoxesReadBefore(benchmark::State& state) { HandSweepAndPrune(state, false); }
BENCHMARK(BM_HandSweepAndPrune_BoxesReadBefore)->Unit(benchmark::kMicrosecond);

// Testing all pairs. `triggerFirst`: a pair of two solids is skipped before its boxes are read (the
// strongest all-pairs loop); otherwise every pair's boxes are tested, as the textbook search does,
// and the trigger rule is applied to the overlaps found.
template <bool triggerFirst>
void AllPairs(benchmark::State& state) {
    City& city = TheCity();
    std::vector<Box> boxes = AllBoxes(city);
    long pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        city.Move();
        state.ResumeTiming();
        ReadBoxes(city, boxes);
        pairs = 0;
        const size_t n = boxes.size();
        for (size_t i = 0; i < n; ++i) {
            const Box& a = boxes[i];
            for (size_t j = i + 1; j < n; ++j) {
                const Box& b = boxes[j];
                if (triggerFirst && !(a.trigger || b.trigger)) continue;
                const bool overlap = (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) &
                                     (b.min.y <= a.max.y) & (a.min.z <= b.max.z) & (b.min.z <= a.max.z);
                pairs += overlap && (triggerFirst || a.trigger || b.trigger);
            }
        }
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["box_pairs"] = static_cast<double>(pairs);
}
void BM_AllPairs(benchmark::State& state) { AllPairs<true>(state); }
BENCHMARK(BM_AllPairs)->Unit(benchmark::kMillisecond);
void BM_AllPairsEveryBox(benchmark::State& state) { AllPairs<false>(state); }
BENCHMARK(BM_AllPairsEveryBox)->Unit(benchmark::kMillisecond);

}  // namespace
