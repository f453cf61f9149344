#include "tests/support/Expect.h"
#include "PhysicsTestSupport.h"

#include <algorithm>

namespace phystest {
namespace {

using testsupport::CountOf;

using testsupport::ExpectNear;

using Lines = std::vector<std::string>;

TEST_F(PhysicsTest, ABallDroppedOnTheGroundCollidesOnceAndComesToRestOnIt) {
    GameObject& ground = Box("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));  // top at y = 0
    GameObject& ball = Sphere("Ball", Vector3(0, 2, 0), 0.5f);
    Ref<Rigidbody> body = ball.AddComponent<Rigidbody>();
    float impactSpeed = 0;
    ball.GetComponent<Probe>()->on = [&](Probe&, const std::string&, GameObject&) { impactSpeed = -body->velocity.y; };
    Step(100);

    const Lines log = TakeLog();
    EXPECT_EQ(CountOf(log, "Ball:Collision:Ground"), 1u);
    EXPECT_EQ(CountOf(log, "Ground:Collision:Ball"), 1u);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body->velocity.y, 0, 0.25f);
    EXPECT_EQ(impactSpeed, 0) << "the velocity into the ground is removed before reports run";

    const Collision& seenByBall = *ball.GetComponent<Probe>()->lastCollision;
    EXPECT_EQ(seenByBall.gameObject.get(), &ground);
    EXPECT_EQ(seenByBall.collider.get(), ground.GetComponent<BoxCollider>().get());
    EXPECT_FALSE(seenByBall.rigidbody);
    ASSERT_EQ(seenByBall.contactCount(), 1);
    EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0, 0.1f);
    ExpectNear(seenByBall.GetContact(0).normal, Vector3(0, 1, 0), 1e-6f);
    // Falling 1.5 m: about sqrt(2 g h) = 5.4 m/s; the ground moves up relative to the ball.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, 5.4f, 0.3f);
    EXPECT_NEAR(seenByBall.relativeVelocity.x, 0, 1e-6f);

    const Collision& seenByGround = *ground.GetComponent<Probe>()->lastCollision;
    EXPECT_EQ(seenByGround.gameObject.get(), &ball);
    EXPECT_EQ(seenByGround.rigidbody.get(), body.get());
    ExpectNear(seenByGround.GetContact(0).normal, Vector3(0, -1, 0), 1e-6f);
    ExpectNear(seenByGround.relativeVelocity, -seenByBall.relativeVelocity, 1e-6f);
    EXPECT_THROW(seenByGround.GetContact(1), std::out_of_range);
}

TEST_F(PhysicsTest, ABodySunkPastItsMiddleComesOutOnTheNearerFace) {
    Box("Street", Vector3(0, -1, 0), Vector3(20, 2, 20));  // top at y = 0
    // Fallen 1.3 into the street in one step: the overlap is the crate's whole size on every axis,
    // but the nearest way out is up.
    GameObject& crate = Box("Crate", Vector3(2, -0.8f, 0));
    Ref<Rigidbody> body = crate.AddComponent<Rigidbody>();
    body->useGravity = false;
    Step();
    ExpectNear(crate.transform().position(), Vector3(2, 0.5f, 0), 1e-4f);
}

TEST_F(PhysicsTest, ABodyIsPushedOutAlongTheShallowestAxisOnly) {
    Box("Wall", Vector3(0), Vector3(1, 10, 10));
    GameObject& crate = Box("Crate", Vector3(0.9f, 0, 0));  // 0.1 into the wall along x
    Ref<Rigidbody> body = crate.AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = Vector3(-1, 0.5f, 0);
    Step();
    // Moved 0.02 further in, then pushed out to the wall's face; the sideways motion stays.
    ExpectNear(crate.transform().position(), Vector3(1, 0.01f, 0), 1e-4f);
    ExpectNear(body->velocity, Vector3(0, 0.5f, 0), 1e-6f);
}

TEST_F(PhysicsTest, TwoBodiesShareThePushByTheirMasses) {
    GameObject& heavy = Box("Heavy", Vector3(-0.4f, 0, 0));
    GameObject& light = Box("Light", Vector3(0.4f, 0, 0));  // 0.2 of overlap
    Ref<Rigidbody> h = heavy.AddComponent<Rigidbody>();
    Ref<Rigidbody> l = light.AddComponent<Rigidbody>();
    h->useGravity = l->useGravity = false;
    h->mass = 3;
    Step();
    EXPECT_NEAR(heavy.transform().position().x, -0.45f, 1e-4f);
    EXPECT_NEAR(light.transform().position().x, 0.55f, 1e-4f);
    EXPECT_EQ(CountOf(TakeLog(), "Heavy:Collision:Light"), 1u);
}

TEST_F(PhysicsTest, TriggersAndFrozenAxesDoNotHoldABodyUp) {
    Box("Mist", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), true);
    GameObject& stone = Sphere("Stone", Vector3(0, 0.4f, 0), 0.5f);
    stone.AddComponent<Rigidbody>();
    Step(10);
    EXPECT_LT(stone.transform().position().y, 0.3f);

    // A body held along y by its constraints rests inside the floor instead of being pushed sideways.
    Box("Floor", Vector3(10, -0.5f, 0), Vector3(4, 1, 4));
    GameObject& car = Box("Car", Vector3(10, 0.3f, 0));
    Ref<Rigidbody> body = car.AddComponent<Rigidbody>();
    body->constraints = {RigidbodyConstraints::FreezePositionY};
    Step(5);
    ExpectNear(car.transform().position(), Vector3(10, 0.3f, 0), 1e-6f);
}

}  // namespace
}  // namespace phystest
