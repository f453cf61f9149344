// The trigger step side by side with Bullet's collision world: the same 500 static trigger volumes
// and the same moving colliders (5,000, then 50,000) in the engine's physics world and in Bullet,
// moved alike between steps (with the timer paused), and the trigger pairs of each step counted on
// both sides.
//
// Bullet is set up for the case: the triggers are ghost objects, static and asleep, so their boxes are
// never refreshed; a ghost pair callback keeps each ghost's list of overlapping objects; the movers
// are kinematic collision objects whose pose is set before each step; collision filters let a mover
// pair only with a trigger; the step is the collision world's discrete detection (no dynamics world,
// which would add its island and solver passes for nothing), and a pair counts when its contact
// manifold has a point at or below zero distance. Two broadphases are measured: the dynamic tree
// with deferred collision (its static set is never collided with itself) and the three-axis sweep
// (16-bit while the objects fit, without its ray-cast tree). The pairs of two triggers are found once,
// when the world is made, as the engine does for its static set.
//
// When a city is made, its first steps in the engine and in each Bullet world are compared pair by
// pair; the closing lines say what that found and give each side's time per step (the median with
// --benchmark_repetitions) and Bullet's time over the engine's. The exit status is 1 when the pairs
// differ. Each benchmark of a side first runs a few steps untimed, since the other side's runs moved
// the city on meanwhile.
#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "TriggerCity.h"

namespace {
using namespace engine;
using bench::PairList;
using bench::TriggerCity;

enum class Broadphase { Tree, Sweep };
const char* Name(Broadphase b) { return b == Broadphase::Tree ? "dbvt_deferred" : "axis_sweep"; }

constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kMoverGroup = btBroadphaseProxy::KinematicFilter;

btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

// One collider's world shape as a Bullet shape and pose.
std::unique_ptr<btCollisionShape> MakeShape(const Shape& s, btTransform& pose) {
    pose.setIdentity();
    switch (s.kind) {
    case Shape::Kind::Box:
        pose.setOrigin(ToBt(s.center));
        // The columns of `axes` are the box's axes in the world: the rows of Bullet's basis matrix
        // are read across them.
        pose.setBasis(btMatrix3x3(s.axes[0][0], s.axes[1][0], s.axes[2][0], s.axes[0][1], s.axes[1][1],
                                  s.axes[2][1], s.axes[0][2], s.axes[1][2], s.axes[2][2]));
        return std::make_unique<btBoxShape>(ToBt(s.halfExtents));
    case Shape::Kind::Sphere:
        pose.setOrigin(ToBt(s.center));
        return std::make_unique<btSphereShape>(s.radius);
    case Shape::Kind::Capsule: {
        const btVector3 a = ToBt(s.segmentA), b = ToBt(s.segmentB);
        pose.setOrigin((a + b) * 0.5f);
        const btScalar length = (b - a).length();
        if (length > 0) pose.setRotation(shortestArcQuat(btVector3(0, 1, 0), (b - a) / length));
        return std::make_unique<btCapsuleShape>(s.radius, length);
    }
    }
    return nullptr;
}

class BulletCity {
public:
    BulletCity(const TriggerCity& city, Broadphase kind) : config_(Pools(city)), dispatcher_(&config_) {
        const size_t objects = city.colliders.size();
        if (kind == Broadphase::Tree) {
            auto tree = std::make_unique<btDbvtBroadphase>();
            tree->m_deferedcollide = true;
            broadphase_ = std::move(tree);
        } else {
            const btVector3 lo(-100, -100, -100), hi(TriggerCity::kSize + 100, 100, TriggerCity::kSize + 100);
            if (objects < 30000)
                broadphase_ = std::make_unique<btAxisSweep3>(lo, hi, static_cast<unsigned short>(objects + 1), nullptr, true);
            else
                broadphase_ = std::make_unique<bt32BitAxisSweep3>(lo, hi, static_cast<unsigned>(objects + 1), nullptr, true);
        }
        broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
        world_ = std::make_unique<btCollisionWorld>(&dispatcher_, broadphase_.get(), &config_);
        world_->setForceUpdateAllAabbs(false);

        for (size_t i = 0; i < objects; ++i) {
            const bool trigger = i < TriggerCity::kTriggers;
            btTransform pose;
            shapes_.push_back(MakeShape(city.colliders[i]->shape(), pose));
            std::unique_ptr<btCollisionObject> o;
            if (trigger) {
                auto ghost = std::make_unique<btGhostObject>();
                ghost->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
                ghost->setActivationState(ISLAND_SLEEPING);
                ghosts_.push_back(ghost.get());
                o = std::move(ghost);
            } else {
                o = std::make_unique<btCollisionObject>();
                o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
                o->setActivationState(DISABLE_DEACTIVATION);
                offsets_.push_back(pose.getOrigin() - ToBt(city.movers[i - TriggerCity::kTriggers]->position()));
            }
            o->setCollisionShape(shapes_.back().get());
            o->setWorldTransform(pose);
            o->setUserIndex(static_cast<int>(i));
            world_->addCollisionObject(o.get(), trigger ? kTriggerGroup : kMoverGroup,
                                       trigger ? kTriggerGroup | kMoverGroup : kTriggerGroup);
            objects_.push_back(std::move(o));
        }
        FindTriggerPairs();
    }

    ~BulletCity() {
        for (auto& o : objects_) world_->removeCollisionObject(o.get());
    }

    // Sets each mover's pose from its transform (the rotation is the one it started with).
    void Sync(const TriggerCity& city) {
        for (size_t i = 0; i < city.movers.size(); ++i) {
            btCollisionObject& o = *objects_[TriggerCity::kTriggers + i];
            o.getWorldTransform().setOrigin(ToBt(city.movers[i]->position()) + offsets_[i]);
        }
    }

    // One step: the broadphase and narrowphase, then each ghost's overlapping pairs that touch;
    // with `pairs`, also lists them.
    long Step(PairList* pairs = nullptr) {
        world_->performDiscreteCollisionDetection();
        long n = static_cast<long>(triggerPairs_.size());
        if (pairs) *pairs = triggerPairs_;
        btOverlappingPairCache& cache = *world_->getPairCache();
        for (btGhostObject* ghost : ghosts_) {
            for (int k = 0; k < ghost->getNumOverlappingObjects(); ++k) {
                btCollisionObject* other = ghost->getOverlappingObject(k);
                if (other->getBroadphaseHandle()->m_collisionFilterGroup == kTriggerGroup) continue;
                btBroadphasePair* pair = cache.findPair(ghost->getBroadphaseHandle(), other->getBroadphaseHandle());
                if (!pair || !pair->m_algorithm || !Touching(*pair->m_algorithm)) continue;
                ++n;
                if (pairs) pairs->emplace_back(ghost->getUserIndex(), other->getUserIndex());
            }
        }
        if (pairs) std::sort(pairs->begin(), pairs->end());
        return n;
    }

private:
    // Pools sized for the pairs the scene makes, so that Bullet never falls back to the heap.
    static btDefaultCollisionConstructionInfo Pools(const TriggerCity& city) {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize =
            std::max(4096, static_cast<int>(city.colliders.size()));
        return info;
    }

    bool Touching(btCollisionAlgorithm& algorithm) {
        manifolds_.resize(0);
        algorithm.getAllContactManifolds(manifolds_);
        for (int m = 0; m < manifolds_.size(); ++m)
            for (int p = 0; p < manifolds_[m]->getNumContacts(); ++p)
                if (manifolds_[m]->getContactPoint(p).getDistance() <= 0) return true;
        return false;
    }

    // The overlapping pairs of two triggers: they never move, so their test is made once.
    void FindTriggerPairs() {
        struct Touch : btCollisionWorld::ContactResultCallback {
            bool touching = false;
            btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                if (p.getDistance() <= 0) touching = true;
                return 0;
            }
        };
        for (size_t i = 0; i < ghosts_.size(); ++i)
            for (size_t j = i + 1; j < ghosts_.size(); ++j) {
                btVector3 aMin, aMax, bMin, bMax;
                ghosts_[i]->getCollisionShape()->getAabb(ghosts_[i]->getWorldTransform(), aMin, aMax);
                ghosts_[j]->getCollisionShape()->getAabb(ghosts_[j]->getWorldTransform(), bMin, bMax);
                if (!TestAabbAgainstAabb2(aMin, aMax, bMin, bMax)) continue;
                Touch touch;
                world_->contactPairTest(ghosts_[i], ghosts_[j], touch);
                if (touch.touching) triggerPairs_.emplace_back(static_cast<int>(i), static_cast<int>(j));
            }
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    btGhostPairCallback ghostPairs_;
    std::unique_ptr<btCollisionWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;  // in the order of TriggerCity::colliders
    std::vector<btGhostObject*> ghosts_;
    std::vector<btVector3> offsets_;  // each mover's shape centre from its position
    PairList triggerPairs_;
    btManifoldArray manifolds_;
};

constexpr int kCheckedSteps = 5;

// What the comparison of the pairs found, kept for the closing lines.
struct Check {
    bool same = true;
    size_t fewest = SIZE_MAX, most = 0;  // pairs a step
    std::vector<std::string> differences;
};
std::map<int, Check> checks;  // by number of movers

// A city in the engine and in each Bullet world. When it is made, a few steps of the three are
// compared pair by pair.
struct Scene {
    TriggerCity city;
    BulletCity tree, sweep;

    explicit Scene(int movers)
        : city(movers), tree(city, Broadphase::Tree), sweep(city, Broadphase::Sweep) {
        Check& check = checks[movers];
        for (int step = 1; step <= kCheckedSteps; ++step) {
            Move();
            const PairList ours = city.StepPairs();
            check.fewest = std::min(check.fewest, ours.size());
            check.most = std::max(check.most, ours.size());
            for (BulletCity* bullet : {&tree, &sweep}) {
                PairList theirs;
                bullet->Step(&theirs);
                Differences(step, bullet == &tree ? Broadphase::Tree : Broadphase::Sweep, ours, theirs, check);
            }
        }
    }

    // Every mover goes on by a step, in the engine and in both Bullet worlds.
    void Move() {
        city.Move();
        tree.Sync(city);
        sweep.Sync(city);
    }

    static void Differences(int step, Broadphase b, const PairList& ours, const PairList& theirs, Check& check) {
        PairList missing, extra;
        std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(), std::back_inserter(missing));
        std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(), std::back_inserter(extra));
        for (const auto& [list, side] : {std::pair{&missing, "the engine"}, std::pair{&extra, "Bullet"}})
            for (const auto& [x, y] : *list)
                check.differences.push_back("step " + std::to_string(step) + ", " + Name(b) + ": colliders " +
                                            std::to_string(x) + " and " + std::to_string(y) + " only in " + side);
        check.same = check.same && missing.empty() && extra.empty();
    }
};

// The scene of the benchmark that runs: made again when the number of movers changes (one engine
// world at a time).
Scene& SceneOf(int movers) {
    static std::unique_ptr<Scene> scene;
    static int made = -1;
    if (made != movers) {
        scene.reset();
        scene = std::make_unique<Scene>(movers);
        made = movers;
    }
    return *scene;
}

constexpr int kWarmUpSteps = 3;

void BM_EngineStep(benchmark::State& state, int movers) {
    Scene& scene = SceneOf(movers);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        scene.city.Move();
        PhysicsWorld::Get().FixedStep();
    }
    const long before = scene.city.Reports();
    for (auto _ : state) {
        state.PauseTiming();
        scene.city.Move();
        state.ResumeTiming();
        PhysicsWorld::Get().FixedStep();
    }
    state.counters["reports_per_step"] =
        static_cast<double>(scene.city.Reports() - before) / static_cast<double>(state.iterations());
}

void BM_BulletStep(benchmark::State& state, int movers, Broadphase kind) {
    Scene& scene = SceneOf(movers);
    BulletCity& bullet = kind == Broadphase::Tree ? scene.tree : scene.sweep;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        scene.city.Move();
        bullet.Sync(scene.city);
        bullet.Step();
    }
    long pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.city.Move();
        bullet.Sync(scene.city);
        state.ResumeTiming();
        pairs += bullet.Step();
    }
    state.counters["pairs_per_step"] = static_cast<double>(pairs) / static_cast<double>(state.iterations());
}

// The console's report, keeping each run's time per step (ms) for the closing lines.
class Reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;

    explicit Reporter(OutputOptions options) : ConsoleReporter(options) {}

    // With repetitions, the median stands for the run.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if ((r.run_type == Run::RT_Iteration || median) && r.iterations > 0)
                ms[r.run_name.str()] = r.real_accumulated_time * 1e3 / static_cast<double>(r.iterations);
        }
    }
};

const int kMoverCounts[] = {5000, 50000};

std::string EngineName(int movers) { return "TriggerStep/engine/movers:" + std::to_string(movers); }
std::string BulletName(int movers, Broadphase b) {
    return std::string("TriggerStep/bullet_") + Name(b) + "/movers:" + std::to_string(movers);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (int movers : kMoverCounts) {
        benchmark::RegisterBenchmark(EngineName(movers).c_str(), BM_EngineStep, movers)->Unit(benchmark::kMicrosecond);
        for (Broadphase b : {Broadphase::Tree, Broadphase::Sweep})
            benchmark::RegisterBenchmark(BulletName(movers, b).c_str(), BM_BulletStep, movers, b)
                ->Unit(benchmark::kMicrosecond);
    }
    Reporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                            : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool same = true;
    for (const auto& [movers, check] : checks) {
        std::printf("\n%d movers, %d triggers: ", movers, TriggerCity::kTriggers);
        if (check.same)
            std::printf("the same trigger pairs in the engine and in both Bullet worlds at %d steps (%zu to %zu a step)\n",
                        kCheckedSteps, check.fewest, check.most);
        else
            std::printf("the trigger pairs DIFFER at %d steps (%zu to %zu a step in the engine):\n", kCheckedSteps,
                        check.fewest, check.most);
        for (const std::string& d : check.differences) std::printf("  %s\n", d.c_str());
        same = same && check.same;
        const auto ours = reporter.ms.find(EngineName(movers));
        if (ours == reporter.ms.end()) continue;
        std::printf("  engine %.3f ms per step", ours->second);
        for (Broadphase b : {Broadphase::Tree, Broadphase::Sweep}) {
            const auto theirs = reporter.ms.find(BulletName(movers, b));
            if (theirs != reporter.ms.end())
                std::printf("; Bullet %s %.3f ms (%.2fx the engine's)", Name(b), theirs->second,
                            theirs->second / ours->second);
        }
        std::printf("\n");
    }
    return same ? 0 : 1;
}
