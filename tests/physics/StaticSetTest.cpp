// Colliders that do not move are kept apart from the moving ones (ContactSpace.h): what they report
// must not depend on which set a collider is in, nor on when it moves from one to the other.
#include "tests/support/Expect.h"
#include "PhysicsTestSupport.h"

#include "platform/core/FieldPath.h"
#include "platform/core/Random.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Shape.h"
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <functional>
#include <set>

namespace phystest {
namespace {

using Lines = std::vector<std::string>;

// A trigger and a solid box, neither with a body: they pair while both stand still, and each change
// of one of them (moved, resized, turned solid, given a body) is seen at the next step.
TEST_F(PhysicsTest, StaticCollidersReportAsMovingOnesAndWakeOnAnyChange) {
    GameObject& zone = Box("Zone", Vector3(0), Vector3(4), true);
    GameObject& wall = Box("Wall", Vector3(1, 0, 0));
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Enter:Wall", "Wall:Enter:Zone"}));
    Step(20);  // long enough for both to count as static
    EXPECT_EQ(testsupport::CountOf(TakeLog(), "Zone:Stay:Wall"), 20u);

    wall.transform().SetPosition(Vector3(10, 0, 0));
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Exit:Wall", "Wall:Exit:Zone"}));
    Step(20);
    EXPECT_TRUE(TakeLog().empty());

    // Moved by its parent.
    GameObject& holder = NewObject("Holder", Vector3(10, 0, 0));
    wall.transform().SetParent(&holder.transform());
    Step(20);
    holder.transform().SetPosition(Vector3(1.5f, 0, 0));
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Enter:Wall", "Wall:Enter:Zone"}));
    Step(20);
    TakeLog();

    // Shrunk by a script, enlarged again as the runner's `set` writes, then made solid.
    zone.GetComponent<BoxCollider>()->size = Vector3(0.5f);
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Exit:Wall", "Wall:Exit:Zone"}));
    struct NoReferences : DecodeContext {
        Object* ResolveReference(std::string_view, const TypeInfo&, std::string&) override { return nullptr; }
        bool ResolveCall(std::string_view, PersistentCall&, std::string&) override { return false; }
    } ctx;
    std::string error;
    ASSERT_TRUE(DecodeFieldPath(*zone.GetComponent<BoxCollider>(), "size", Value(Value::Array{4, 4, 4}), ctx, error)) << error;
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Enter:Wall", "Wall:Enter:Zone"}));
    Step(20);
    TakeLog();
    zone.GetComponent<BoxCollider>()->isTrigger = false;
    Step(2);
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Exit:Wall", "Wall:Exit:Zone"})) << "two solids without bodies do not touch";

    // A body comes to the wall: the two solids now touch.
    Step(20);
    wall.AddComponent<Rigidbody>()->useGravity = false;
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Collision:Wall", "Wall:Collision:Zone"}));
}

// Many still boxes and triggers, a few that wander and a few that stop and start: every step, the
// trigger pairs reported staying or entering are exactly the pairs whose shapes overlap.
TEST_F(PhysicsTest, TriggerPairsMatchEveryOverlapWhateverMovesOrStops) {
    Random::InitState(7);
    std::vector<GameObject*> all;
    for (int i = 0; i < 120; ++i) {
        const Vector3 at(Random::Range(-20.f, 20.f), Random::Range(-2.f, 2.f), Random::Range(-20.f, 20.f));
        all.push_back(&Box("S" + std::to_string(i), at, Vector3(Random::Range(0.5f, 4.f)), i % 3 == 0));
    }
    std::vector<GameObject*> movers(all.begin(), all.begin() + 15);
    for (int step = 0; step < 60; ++step) {
        for (size_t m = 0; m < movers.size(); ++m)
            if ((step / 10 + m) % 2 == 0)  // half of them rest for ten steps at a time
                movers[m]->transform().Translate(Vector3(Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)), true);
        // Some keep going one way, and now and then one jumps far: the statics a mover looks at
        // are kept from earlier steps, and must follow it however it moves.
        for (size_t m = 0; m < 3; ++m) movers[m]->transform().Translate(Vector3(1.5f, 0, 0), true);
        if (step % 17 == 3) movers[5]->transform().Translate(Vector3(0, 0, step % 2 ? 25.f : -25.f), true);
        Step();
        std::set<std::pair<std::string, std::string>> expected, reported;
        for (GameObject* a : all)
            for (GameObject* b : all) {
                auto* ca = a->GetComponent<BoxCollider>().get();
                auto* cb = b->GetComponent<BoxCollider>().get();
                if (a != b && ca->isTrigger && Overlaps(ca->shape(), cb->shape())) expected.emplace(a->name, b->name);
            }
        for (const std::string& line : TakeLog()) {
            const auto c1 = line.find(':'), c2 = line.rfind(':');
            const std::string who = line.substr(0, c1), what = line.substr(c1 + 1, c2 - c1 - 1), other = line.substr(c2 + 1);
            if (what == "Enter" || what == "Stay") reported.emplace(who, other);
        }
        for (const auto& p : expected) ASSERT_TRUE(reported.count(p)) << "step " << step << ": " << p.first << " misses " << p.second;
        for (const auto& [who, other] : reported) {
            const bool asTrigger = expected.count({who, other}) > 0, asOther = expected.count({other, who}) > 0;
            ASSERT_TRUE(asTrigger || asOther) << "step " << step << ": " << who << " reports " << other;
        }
    }
}

// A mover creeping up on a static box, along each axis from either side, past boxes beside its way:
// it enters at the step its box first touches the static one (touching counts), and meets nothing
// before. Between its looks at the statics near it, a mover that meets none of them is not tested
// against them again until its box leaves the room they leave it; that room must stop short of each.
TEST_F(PhysicsTest, ACreepingMoverEntersAStaticBoxAtTheStepTheyFirstTouch) {
    struct Case {
        int axis;
        float side;  // the mover starts on this side of the static box
    };
    const Case cases[] = {{0, -1}, {0, 1}, {1, -1}, {1, 1}, {2, -1}, {2, 1}};
    constexpr float kStep = 0.125f;  // exact in binary: the boxes touch exactly, at step 16
    for (const Case& c : cases) {
        SCOPED_TRACE("axis " + std::to_string(c.axis) + " side " + std::to_string(c.side));
        Vector3 dir(0), across(0);
        dir[c.axis] = -c.side;
        across[(c.axis + 1) % 3] = 1;
        Vector3 start(0);
        start[c.axis] = c.side * 3;  // unit boxes: 1 apart, touching once it has come 2
        GameObject& wall = Box("Wall", Vector3(0));
        // Beside its way, 1.5 across (a gap of 0.5) at the start and at the static box.
        GameObject& nearStart = Box("NearStart", start + across * 1.5f);
        GameObject& nearWall = Box("NearWall", across * 1.5f);
        GameObject& mover = Box("Mover", start, Vector3(1), true);
        Step(20);  // the boxes beside it and the wall count as static
        TakeLog();
        for (int i = 1; i <= 16; ++i) {
            mover.transform().SetPosition(start + dir * (kStep * static_cast<float>(i)));
            Step();
            const std::vector<std::string> log = TakeLog();
            if (i < 16) {
                ASSERT_TRUE(log.empty()) << "step " << i << ": " << log.front();
            } else {
                EXPECT_EQ(log, (Lines{"Mover:Enter:Wall", "Wall:Enter:Mover"}));
            }
        }
        for (GameObject* go : {&wall, &nearStart, &nearWall, &mover}) Destroy(*go);
        Step();
        TakeLog();
    }
}

// A collider's shape is kept and moved while only positions are written; every turn or scale, its
// own or a parent's, makes it again. A bar along z, as a box and as a capsule.
TEST_F(PhysicsTest, AMovingShapeFollowsTheTurnsAndScalesOfItsObjectAndItsParents) {
    for (const bool capsule : {false, true}) {
        SCOPED_TRACE(capsule ? "capsule" : "box");
        World::Current().BeginRun();
        Box("Zone", Vector3(0, 0, 3), Vector3(1), true);
        GameObject& holder = NewObject("Holder", Vector3(0));
        GameObject& bar = NewObject("Bar", &holder);
        if (capsule) {
            Ref<CapsuleCollider> c = bar.AddComponent<CapsuleCollider>();
            c->radius = 0.25f;
            c->height = 1;
            c->direction = 2;
        } else {
            bar.AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 1);
        }
        struct Case {
            const char* change;
            std::function<void()> apply;
            bool meets;  // the bar reaches the zone
        };
        const Case cases[] = {
            {"stretched along z", [&] { bar.transform().SetLocalScale(Vector3(1, 1, 6)); }, true},
            {"moved aside", [&] { bar.transform().SetPosition(Vector3(2, 0, 0)); }, false},
            {"moved back", [&] { bar.transform().SetLocalPosition(Vector3(0)); }, true},
            {"turned across", [&] { bar.transform().SetLocalRotation(Euler(0, 90, 0)); }, false},
            {"moved while across", [&] { bar.transform().SetPosition(Vector3(0, 0, 0.5f)); }, false},
            {"turned back by its parent", [&] { holder.transform().SetRotation(Euler(0, -90, 0)); }, true},
            {"moved by its parent", [&] { holder.transform().SetPosition(Vector3(3, 0, 0)); }, false},
            {"parent back, then shrunk by it", [&] {
                 holder.transform().SetPosition(Vector3(0));
                 holder.transform().SetLocalScale(Vector3(1, 1, 0.2f));
             }, false},
        };
        Step();
        TakeLog();
        for (const Case& c : cases) {
            c.apply();
            Step();
            const Lines log = TakeLog();
            const bool meets = std::count(log.begin(), log.end(), "Zone:Enter:Bar") + std::count(log.begin(), log.end(), "Zone:Stay:Bar") > 0;
            EXPECT_EQ(meets, c.meets) << c.change;
        }
    }
}

// The shape kept and moved, and the bounds worked out for it, are the ones the collider would make:
// the same sums, the same bits.
TEST_F(PhysicsTest, AMovedShapeIsTheShapeMadeAnew) {
    GameObject& parent = NewObject("Parent", Vector3(3, 1, -2));
    parent.transform().SetEulerAngles(Vector3(10, 35, 5));
    parent.transform().SetLocalScale(Vector3(1.5f, 0.5f, 2));
    std::vector<ColliderBase*> colliders;
    for (int kind = 0; kind < 3; ++kind) {
        GameObject& go = NewObject("Shape" + std::to_string(kind), &parent);
        go.transform().SetLocalEulerAngles(Vector3(0, 20.f * kind, 40));
        if (kind == 0) {
            Ref<BoxCollider> b = go.AddComponent<BoxCollider>();
            b->center = Vector3(0.3f, -0.2f, 1);
            colliders.push_back(b.get());
        } else if (kind == 1) {
            Ref<SphereCollider> b = go.AddComponent<SphereCollider>();
            b->center = Vector3(-1, 0.5f, 0.25f);
            colliders.push_back(b.get());
        } else {
            Ref<CapsuleCollider> b = go.AddComponent<CapsuleCollider>();
            b->center = Vector3(0.1f, 0.7f, -0.4f);
            b->direction = 0;
            colliders.push_back(b.get());
        }
    }
    Random::InitState(3);
    for (int move = 0; move < 20; ++move) {
        for (ColliderBase* c : colliders) {
            c->transform().SetPosition(Vector3(Random::Range(-50.f, 50.f), Random::Range(-5.f, 5.f), Random::Range(-50.f, 50.f)));
            // The bounds of the step, worked out without moving the kept shape, then the shape caught up.
            Vector3 min, max;
            uint32_t stamp = 0;
            const bool remade = c->CachedBounds(min, max, stamp);
            const Shape made = c->shape();
            if (move > 0) {
                ASSERT_FALSE(remade) << "the bounds follow the position, the shape is not made again";
            }
            EXPECT_EQ(min, made.boundsMin) << c->gameObject().name;
            EXPECT_EQ(max, made.boundsMax) << c->gameObject().name;
            const Shape kept = c->CachedShape();
            EXPECT_EQ(kept.center, made.center) << c->gameObject().name;
            EXPECT_EQ(kept.boundsMin, made.boundsMin) << c->gameObject().name;
            EXPECT_EQ(kept.boundsMax, made.boundsMax) << c->gameObject().name;
            EXPECT_EQ(kept.segmentA, made.segmentA) << c->gameObject().name;
            EXPECT_EQ(kept.segmentB, made.segmentB) << c->gameObject().name;
        }
    }
}

// A trigger stay is made for a pair only when a side has a component that takes stays, as the
// components are at that step.
class EntersAndExits final : public Component {
public:
    int enters = 0, exits = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TEST_F(PhysicsTest, StaysGoToTheSidesOfPairsWhereAComponentTakesThem) {
    GameObject& zone = NewObject("Zone", Vector3(0));
    Ref<BoxCollider> volume = zone.AddComponent<BoxCollider>();
    volume->size = Vector3(4);
    volume->isTrigger = true;
    Ref<EntersAndExits> counts = zone.AddComponent<EntersAndExits>();
    GameObject& mover = NewObject("Mover", Vector3(0));
    mover.AddComponent<BoxCollider>();
    Step(3);
    EXPECT_EQ(counts->enters, 1);

    mover.AddComponent<Probe>();
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Mover:Stay:Zone"}));
    mover.transform().SetPosition(Vector3(10, 0, 0));
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Mover:Exit:Zone"}));
    EXPECT_EQ(counts->exits, 1);
}

}  // namespace
}  // namespace phystest
