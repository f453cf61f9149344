// Colliders that come and go, switch kind, gain and lose bodies, change parents and move in every
// way a script can move them, all at once: whatever happens, each step's trigger pairs are exactly
// the pairs whose shapes overlap, and every pair a receiver hears of enters once and exits once.
#include "PhysicsTestSupport.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

#include <limits>
#include <map>
#include <set>

namespace phystest {
namespace {

using Pair = std::pair<std::string, std::string>;

// The two kinds of colliders: 3D in space, 2D in the x-y plane (where the moving ones spread over
// other axes).
struct Space3D {
    using Box = BoxCollider;
    using Round = SphereCollider;
    using Body = Rigidbody;
    using Base = Collider;
    static constexpr const char* kSuffix = "";
    static Vector3 Somewhere() { return Vector3(Random::Range(-8.f, 8.f), Random::Range(-1.f, 1.f), Random::Range(-8.f, 8.f)); }
    static Vector3 Step() { return Vector3(Random::Range(-2.f, 2.f), 0, Random::Range(-2.f, 2.f)); }
    static Vector3 Turn() { return Vector3(0, Random::Range(0.f, 90.f), Random::Range(0.f, 45.f)); }
    static void Size(Box& b) { b.size = Vector3(Random::Range(0.5f, 3.f), Random::Range(0.5f, 3.f), Random::Range(0.5f, 3.f)); }
};
struct Space2D {
    using Box = BoxCollider2D;
    using Round = CircleCollider2D;
    using Body = Rigidbody2D;
    using Base = Collider2D;
    static constexpr const char* kSuffix = "2D";
    static Vector3 Somewhere() { return Vector3(Random::Range(-8.f, 8.f), Random::Range(-8.f, 8.f), Random::Range(-5.f, 5.f)); }
    static Vector3 Step() { return Vector3(Random::Range(-2.f, 2.f), Random::Range(-2.f, 2.f), Random::Range(-1.f, 1.f)); }
    static Vector3 Turn() { return Vector3(0, 0, Random::Range(0.f, 90.f)); }
    static void Size(Box& b) { b.size = Vector2(Random::Range(0.5f, 3.f), Random::Range(0.5f, 3.f)); }
};

template <class S>
struct Churn {
    std::vector<Ref<GameObject>> objects;  // each with one BoxCollider or SphereCollider and a Probe
    std::vector<Ref<GameObject>> holders;  // parents without colliders
    int made = 0;

    static ColliderBase* ColliderOf(GameObject& go) {
        if (Ref<typename S::Box> b = go.GetComponent<typename S::Box>()) return b.get();
        if (Ref<typename S::Round> s = go.GetComponent<typename S::Round>()) return s.get();
        return nullptr;
    }
    static bool Live(GameObject& go) {
        ColliderBase* c = ColliderOf(go);
        return c && go.activeInHierarchy() && c->enabled();
    }
    static Component* BodyOf(ColliderBase& c) {
        return static_cast<typename S::Base&>(c).attachedRigidbody().get();
    }

    GameObject& Make(Vector3 at) {
        GameObject& go = *GameObject::Create("C" + std::to_string(made++));
        go.transform().SetPosition(at);
        const bool trigger = Random::Range(0, 3) == 0;
        if (Random::Range(0, 2) == 0) {
            Ref<typename S::Box> b = go.AddComponent<typename S::Box>();
            S::Size(*b);
            b->isTrigger = trigger;
        } else {
            Ref<typename S::Round> s = go.AddComponent<typename S::Round>();
            s->radius = Random::Range(0.3f, 1.5f);
            s->isTrigger = trigger;
        }
        if (Random::Range(0, 12) == 0) go.transform().SetLocalScale(Vector3(Random::Range(8.f, 30.f)));  // spans many cells
        go.AddComponent<Probe>();
        objects.push_back(Ref<GameObject>(&go));
        return go;
    }

    // Pairs of live colliders that overlap now and may pair, both ways round.
    std::set<Pair> Expected() const {
        std::set<Pair> out;
        for (const auto& ra : objects)
            for (const auto& rb : objects) {
                GameObject& a = *ra;
                GameObject& b = *rb;
                if (&a == &b || !Live(a) || !Live(b)) continue;
                ColliderBase& ca = *ColliderOf(a);
                ColliderBase& cb = *ColliderOf(b);
                if (!ca.isTrigger && !cb.isTrigger) continue;
                Component* ba = BodyOf(ca);
                Component* bb = BodyOf(cb);
                if (ba && ba == bb) continue;
                if (!ba && !bb && (a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform())))
                    continue;
                if (Overlaps(ca.shape(), cb.shape())) out.emplace(a.name, b.name);
            }
        return out;
    }
};

class ChurnTest : public PhysicsTest {
protected:
    template <class S>
    void Run(uint32_t seed);
};

template <class S>
void ChurnTest::Run(uint32_t seed) {
    Random::InitState(seed);
    using Churn = Churn<S>;
    const auto Somewhere = [] { return S::Somewhere(); };
    Churn world;
    for (int i = 0; i < 4; ++i) {
        world.holders.push_back(Ref<GameObject>(&NewObject("H" + std::to_string(i), Somewhere())));
    }
    for (int i = 0; i < 40; ++i) world.Make(Somewhere());

    std::set<Pair> heard;  // (receiver, other) between an Enter and its Exit
    // A side that stopped taking part, or is gone, hears nothing more of its pairs.
    auto dropSilent = [&] {
        std::set<std::string> live;
        for (const auto& go : world.objects)
            if (go && Churn::Live(*go)) live.insert(go->name);
        std::erase_if(heard, [&](const Pair& p) { return !live.count(p.first); });
    };
    for (int step = 0; step < 400; ++step) {
        std::set<std::string> dying;
        const int changes = Random::Range(0, 6);
        for (int n = 0; n < changes; ++n) {
            GameObject& go = *world.objects[static_cast<size_t>(Random::Range(0, static_cast<int>(world.objects.size())))];
            if (dying.count(go.name)) continue;
            Transform& t = go.transform();
            ColliderBase* c = Churn::ColliderOf(go);
            switch (Random::Range(0, 16)) {
                case 0: t.Translate(S::Step(), true); break;
                case 1: t.SetPositionAndRotation(Somewhere(), Euler(S::Turn())); break;
                case 2: t.Rotate(S::Turn(), false); break;
                case 3: t.LookAt(Somewhere(), Vector3(0, 1, 0)); break;
                case 4: t.SetLocalScale(Vector3(Random::Range(0.5f, 2.f))); break;
                case 5:  // off and on again within the frame
                    c->SetEnabled(false);
                    c->SetEnabled(true);
                    break;
                case 6: c->SetEnabled(!c->enabled()); break;
                case 7: go.SetActive(!go.activeSelf()); break;
                case 8: c->isTrigger = !c->isTrigger; break;
                case 9:  // (a body only where no collider hangs below, whose reports would reach it too)
                    if (Ref<typename S::Body> body = go.GetComponent<typename S::Body>()) {
                        Destroy(*body);
                    } else if (t.childCount() == 0) {
                        Ref<typename S::Body> added = go.AddComponent<typename S::Body>();
                        added->isKinematic = true;
                    }
                    break;
                case 10: {  // under a holder, or under another collider (then they never pair without bodies)
                    GameObject& holder = *world.holders[static_cast<size_t>(Random::Range(0, 4))];
                    GameObject& other = *world.objects[static_cast<size_t>(Random::Range(0, static_cast<int>(world.objects.size())))];
                    Transform* to = Random::Range(0, 2) == 0 ? &holder.transform() : &other.transform();
                    if (t.parent() || to->IsChildOf(t) || to->gameObject().template GetComponent<typename S::Body>()) to = nullptr;
                    t.SetParent(to, Random::Range(0, 2) == 0);
                    break;
                }
                case 11: {
                    Transform& h = world.holders[static_cast<size_t>(Random::Range(0, 4))]->transform();
                    if (Random::Range(0, 2) == 0)
                        h.Translate(Vector3(Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)), true);
                    else
                        h.Rotate(S::Turn(), true);
                    break;
                }
                case 12:  // a holder gains or loses a body: its children move with it
                    if (GameObject& h = *world.holders[static_cast<size_t>(Random::Range(0, 4))]; Ref<typename S::Body> body = h.GetComponent<typename S::Body>()) {
                        Destroy(*body);
                    } else {
                        Ref<typename S::Body> added = h.AddComponent<typename S::Body>();
                        added->isKinematic = true;
                    }
                    break;
                case 13:  // replaced by a new collider (whose place in the space may be the old one's)
                    dying.insert(go.name);
                    Destroy(go);
                    world.Make(Somewhere());
                    break;
                case 14: t.SetLocalPosition(t.localPosition() + Vector3(Random::Range(-1.f, 1.f), 0, 0)); break;
                default: {
                    if (auto* box = dynamic_cast<typename S::Box*>(c))
                        S::Size(*box);
                    else
                        static_cast<typename S::Round*>(c)->radius = Random::Range(0.3f, 1.5f);
                    break;
                }
            }
        }
        dropSilent();
        const std::set<Pair> expected = world.Expected();  // before the frame's destroys happen
        Step();
        std::set<Pair> reported;
        for (const std::string& line : TakeLog()) {
            const auto c1 = line.find(':'), c2 = line.rfind(':');
            const Pair p(line.substr(0, c1), line.substr(c2 + 1));
            const std::string what = line.substr(c1 + 1, c2 - c1 - 1);
            if (what == "Enter" + std::string(S::kSuffix)) {
                ASSERT_TRUE(heard.insert(p).second) << "step " << step << ": " << line << " twice";
                reported.insert(p);
            } else if (what == "Stay" + std::string(S::kSuffix)) {
                ASSERT_TRUE(heard.count(p)) << "step " << step << ": " << line << " without an Enter";
                reported.insert(p);
            } else if (what == "Exit" + std::string(S::kSuffix)) {
                ASSERT_TRUE(heard.erase(p)) << "step " << step << ": " << line << " without an Enter";
            }
        }
        ASSERT_EQ(reported, expected) << "step " << step;
        std::erase_if(world.objects, [&](const Ref<GameObject>& go) { return !go; });
        dropSilent();
    }
}

TEST_F(ChurnTest, TriggerPairsFollowEveryChangeToTheirColliders) { Run<Space3D>(11); }
TEST_F(ChurnTest, TriggerPairs2DFollowEveryChangeToTheirColliders) { Run<Space2D>(12); }

// A collider sent somewhere broken or far (a script's division by zero, a fall without end) and put
// back meets the still colliders at its place again at once.
TEST_F(PhysicsTest, AColliderBackFromABrokenOrFarPlaceMeetsTheStaticsThereAtOnce) {
    for (const float far : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e30f, 3e9f}) {
        SCOPED_TRACE(far);
        World::Current().BeginRun();
        TakeLog();
        Box("Zone", Vector3(0), Vector3(4), true);
        GameObject& mover = Box("Mover", Vector3(10, 0, 0));
        Step(12);  // the zone is static by now
        for (int i = 0; i < 3; ++i) {
            mover.transform().SetPosition(Vector3(far, 0, far));
            Step();
        }
        EXPECT_TRUE(TakeLog().empty());
        mover.transform().SetPosition(Vector3(1, 0, 0));
        Step();
        EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Zone:Enter:Mover", "Mover:Enter:Zone"}));
    }
}

}  // namespace
}  // namespace phystest
