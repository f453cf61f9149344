/*
 * Places named boxes in a test world, moves or alters them, advances the physics by steps and
 * compares the callbacks that arrived with the expected ones. A callback is logged as
 * receiver:kind:other, so an overlapping pair normally gives two lines, one from each side.
 * TakeLog hands over the lines gathered so far and empties the log, so a bare call to it drops the
 * lines of the setup. Where a whole list is compared, order counts too: exits come before enters
 * and stays. Moves and switches made between steps show up in the log of the next step.
 */
#include "tests/support/Expect.h"
#include "PhysicsTestSupport.h"

#include <algorithm>

namespace phystest {
namespace {

using testsupport::CountOf;

using Lines = std::vector<std::string>;

TEST_F(PhysicsTest, TriggerEntersOnceStaysEveryStepAndExitsOnLeaving) {
    Box("Zone", Vector3(0), Vector3(4), true);
    GameObject& sam = Box("Sam", Vector3(10, 0, 0));
    Step();
    EXPECT_TRUE(TakeLog().empty());

    sam.transform().SetPosition(Vector3(1.5f, 0, 0));
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Enter:Sam", "Sam:Enter:Zone"}));
    // Two steps give two full rounds of Stay lines, with no second Enter. The step that reported
    // the Enter gave no Stay of its own.
    Step(2);
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Stay:Sam", "Sam:Stay:Zone", "Zone:Stay:Sam", "Sam:Stay:Zone"}));

    sam.transform().SetPosition(Vector3(10, 0, 0));
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Exit:Sam", "Sam:Exit:Zone"}));
    Step(3);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PhysicsTest, StepCountCountsTheStepsOfThisRun) {
    EXPECT_EQ(Physics::stepCount(), 0);
    // Three frames give only two steps, so at least one frame runs none: the count follows
    // simulated time, not frames.
    for (int i = 0; i < 3; ++i) World::Current().Frame(1.f / 60);  // 0.05 s: two steps
    EXPECT_EQ(Physics::stepCount(), 2);
    World::Current().BeginRun();
    EXPECT_EQ(Physics::stepCount(), 0);
}

TEST_F(PhysicsTest, LeavingOneZoneIsReportedBeforeEnteringTheNext) {
    Box("Far", Vector3(3, 0, 0), Vector3(2), true);  // made first, so its pairs sort first within a kind
    Box("Near", Vector3(0), Vector3(2), true);
    GameObject& sam = Box("Sam", Vector3(0), Vector3(0.5f));
    Step();
    TakeLog();
    // Sam jumps from the centre of Near to the centre of Far between two steps, so a single step
    // has to report both the exit and the enter.
    sam.transform().SetPosition(Vector3(3, 0, 0));
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Near:Exit:Sam", "Sam:Exit:Near", "Far:Enter:Sam", "Sam:Enter:Far"}));
}

TEST_F(PhysicsTest, DisabledComponentsReceiveButDisabledCollidersTakeNoPart) {
    GameObject& zone = Box("Zone", Vector3(0), Vector3(4), true);
    // This switches off the component that receives the callbacks, not the collider.
    // Zone:Enter:Sam is still expected below, while Ghost, whose collider is off, leaves no line
    // on either side.
    zone.GetComponent<Probe>()->SetEnabled(false);
    Box("Sam", Vector3(1, 0, 0));
    GameObject& ghost = Box("Ghost", Vector3(-1, 0, 0));
    ghost.GetComponent<BoxCollider>()->SetEnabled(false);
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Enter:Sam", "Sam:Enter:Zone"}));
}

TEST_F(PhysicsTest, TriggersNeedNoBodiesAndSolidsWithoutSimulatedBodiesDoNotCollide) {
    Box("Zone", Vector3(0), Vector3(4), true);
    Box("Wall", Vector3(1, 0, 0));
    GameObject& crate = Box("Crate", Vector3(1.5f, 0, 0));
    crate.AddComponent<Rigidbody>()->isKinematic = true;
    Step();
    const Lines log = TakeLog();
    EXPECT_EQ(CountOf(log, "Zone:Enter:Wall"), 1u);
    EXPECT_EQ(CountOf(log, "Zone:Enter:Crate"), 1u);
    EXPECT_EQ(CountOf(log, "Wall:Collision:Crate"), 0u);  // kinematic against static: no contact
    // Two pairs seen from both sides make four lines. The total also rules out
    // Crate:Collision:Wall, which the check above does not look for.
    EXPECT_EQ(log.size(), 4u);
}

// A car: a body on the root, its solid collider and a sensor trigger on children.
TEST_F(PhysicsTest, ChildCollidersReportToTheirBodyAndNeverToEachOther) {
    GameObject& car = *GameObject::Create("Car");
    car.transform().SetPosition(Vector3(20, 0, 0));
    Ref<Rigidbody> body = car.AddComponent<Rigidbody>();
    body->isKinematic = true;
    car.AddComponent<Probe>();
    // Positions of child boxes are in world space: the hull is given x = 20 although its parent
    // already stands there. Moving the car to the origin later carries both children into the
    // zone.
    GameObject& hull = Box("Hull", Vector3(20, 0, 0), Vector3(1), false, &car);
    Box("Sensor", Vector3(20, 0, 0), Vector3(2), true, &car);
    GameObject& zone = Box("Zone", Vector3(0), Vector3(4), true);
    Box("Marker", Vector3(0), Vector3(0.5f), false, &zone);  // a static child of the zone: no pair
    // The hull has no body of its own, so the lookup has to climb to the parent. The zone has none
    // above it either and gets null.
    EXPECT_EQ(hull.GetComponent<BoxCollider>()->attachedRigidbody().get(), body.get());
    EXPECT_FALSE(zone.GetComponent<BoxCollider>()->attachedRigidbody());

    Step();
    // Hull and Sensor already overlap here but belong to one body, so they form no pair. Marker
    // lies inside Zone and is silent because it is Zone's child; an unrelated static box inside a
    // trigger does report, as Wall does in the test above.
    EXPECT_TRUE(TakeLog().empty());
    car.transform().SetPosition(Vector3(0));
    Step();
    const Lines log = TakeLog();
    EXPECT_EQ(CountOf(log, "Zone:Enter:Hull"), 1u);
    EXPECT_EQ(CountOf(log, "Hull:Enter:Zone"), 1u);
    EXPECT_EQ(CountOf(log, "Zone:Enter:Sensor"), 1u);
    // The pairs Hull-Zone and Sensor-Zone are both passed on to the object that holds the body,
    // which therefore hears of Zone twice.
    EXPECT_EQ(CountOf(log, "Car:Enter:Zone"), 2u);  // once for each of its colliders
    EXPECT_EQ(CountOf(log, "Car:Enter:Marker"), 1u);  // through the sensor; the hull is kinematic
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("Sensor:Enter:Hull"), std::string::npos);
        EXPECT_EQ(line.find("Zone:Enter:Marker"), std::string::npos);
    }
}

TEST_F(PhysicsTest, AStepsReportsAreCollectedBeforeAnyCallbackRuns) {
    GameObject& zone = Box("Zone", Vector3(0), Vector3(4), true);
    GameObject& a = Box("A", Vector3(10, 0, 0));
    GameObject& b = Box("B", Vector3(10, 0, 0));
    GameObject& c = Box("C", Vector3(10, 0, 0));
    // While the reports of the step are being delivered, this moves B out of the zone and destroys
    // C. If pairs were looked up again between callbacks, the Enter lines of B or C could go
    // missing.
    zone.GetComponent<Probe>()->on = [&](Probe&, const std::string& what, GameObject& other) {
        // Acts on the Enter of A alone, so the callbacks of the second step change nothing.
        if (what != "Enter" || &other != &a) return;
        b.transform().SetPosition(Vector3(50, 0, 0));
        Destroy(c);
    };
    for (GameObject* go : {&a, &b, &c}) go->transform().SetPosition(Vector3(0));
    Step();
    const Lines first = TakeLog();
    // Counts are compared instead of the whole list, so this part does not depend on the order in
    // which the three enters arrive.
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_EQ(CountOf(first, std::string("Zone:Enter:") + name), 1u) << name;
        EXPECT_EQ(CountOf(first, std::string(name) + ":Enter:Zone"), 1u) << name;
    }
    Step();
    // The effects of the callback show one step later. B still exists, so both sides get the exit;
    // C is gone, so only Zone does. A never moved and stays.
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Exit:B", "B:Exit:Zone", "Zone:Exit:C", "Zone:Stay:A", "A:Stay:Zone"}));
}

// One side stops taking part while the two overlap: the other side gets one exit, the side that left
// gets nothing.
struct Leaving {
    // One way to stop taking part. The function gets the zone when zoneLeaves is true and Sam
    // otherwise; it is a plain function pointer, so the lambdas in the table below cannot capture
    // anything.
    const char* name;
    bool zoneLeaves;
    void (*leave)(GameObject&);
};

// GoogleTest finds this through the namespace of Leaving and prints the name of a failing case
// instead of its raw bytes.
void PrintTo(const Leaving& l, std::ostream* os) { *os << l.name; }

class LeavingMidOverlap : public PhysicsTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingMidOverlap, GivesOneExitToTheSideThatStays) {
    GameObject& zone = Box("Zone", Vector3(0), Vector3(4), true);
    GameObject& sam = Box("Sam", Vector3(1, 0, 0));
    zone.SetTag("Finish");
    sam.SetTag("Player");
    Step();
    TakeLog();
    GetParam().leave(GetParam().zoneLeaves ? zone : sam);
    World::Current().Frame(0.001f);  // no step: a destroy takes effect at the end of this frame
    Step();
    // Each branch touches only the object that stayed, since in the Destroyed cases the other one
    // no longer exists. The tag must be that of the side that left, even when it was destroyed
    // before the step that reports the exit.
    if (GetParam().zoneLeaves) {
        EXPECT_EQ(TakeLog(), Lines{"Sam:Exit:Zone"});
        EXPECT_EQ(sam.GetComponent<Probe>()->lastOtherTag, "Finish");
    } else {
        EXPECT_EQ(TakeLog(), Lines{"Zone:Exit:Sam"});
        EXPECT_EQ(zone.GetComponent<Probe>()->lastOtherTag, "Player");
    }
    // Later steps must not repeat the exit or go on reporting a stay for the remembered pair.
    Step(2);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingMidOverlap,
    ::testing::Values(
        Leaving{"SamColliderDisabled", false, [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); }},
        Leaving{"SamDeactivated", false, [](GameObject& g) { g.SetActive(false); }},
        Leaving{"SamDestroyed", false, [](GameObject& g) { Destroy(g); }},
        Leaving{"ZoneColliderDisabled", true, [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); }},
        Leaving{"ZoneDeactivated", true, [](GameObject& g) { g.SetActive(false); }},
        Leaving{"ZoneDestroyed", true, [](GameObject& g) { Destroy(g); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AColliderReenabledBeforeTheNextStepStaysInside) {
    Box("Zone", Vector3(0), Vector3(4), true);
    GameObject& sam = Box("Sam", Vector3(1, 0, 0));
    Step();
    TakeLog();
    // Both switches fall between two steps, so the step finds the same pair as before and reports
    // a stay, with no exit and enter.
    sam.SetActive(false);
    sam.SetActive(true);
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Zone:Stay:Sam", "Sam:Stay:Zone"}));
}

TEST_F(PhysicsTest, AColliderTurnedIntoATriggerEndsItsContactAndEntersAsATrigger) {
    GameObject& ground = Box("Ground", Vector3(0, -1, 0), Vector3(10, 1, 10));
    GameObject& ball = Sphere("Ball", Vector3(0, 0, 0), 0.5f);
    ball.AddComponent<Rigidbody>();
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Ground:Collision:Ball", "Ball:Collision:Ground"}));
    // Only the flag changes; neither object is moved. The exact list below shows that the same
    // overlap now counts as a new trigger pair and that no Collision line is given any more.
    ground.GetComponent<BoxCollider>()->isTrigger = true;
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Ground:Enter:Ball", "Ball:Enter:Ground"}));
}

}  // namespace
}  // namespace phystest
