/*
 * Checks how a Rigidbody turns forces, gravity, drag, constraints and direct moves into velocity
 * and position over steps of 0.02 s. The tests build bodies with gravity off, set fields or queue
 * forces, call Step and compare the outcome with values worked out by hand. Forces and kinematic
 * moves act only in the next Step, so the order of writes, steps and checks matters. Expected
 * positions use the velocity after the step's forces, not the one before it.
 */
#include "tests/support/Expect.h"
#include "PhysicsTestSupport.h"

#include <cmath>

namespace phystest {
namespace {

using testsupport::ExpectNear;

// Gravity is off so that a test sees just the forces it applies; tests about falling turn it on.
// The position is set before the Rigidbody is added, so the body starts there.
Rigidbody& Body(const std::string& name, const Vector3& position = Vector3(0)) {
    GameObject& go = *GameObject::Create(name);
    go.transform().SetPosition(position);
    Rigidbody& body = *go.AddComponent<Rigidbody>();
    body.useGravity = false;
    return body;
}

struct ModeCase {
    ForceMode mode;
    float velocityAfterStep;  // for a force of 2 on a mass of 2 over one 0.02 s step
};

// googletest finds this by argument-dependent lookup and prints the mode's number for a failing
// case instead of raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << "mode " << static_cast<int>(c.mode); }

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ChangeTheVelocityByTheirRule) {
    Rigidbody& body = Body("Body");
    body.mass = 2;
    body.AddForce(Vector3(2, 0, 0), GetParam().mode);
    Step();
    ExpectNear(body.velocity, Vector3(GetParam().velocityAfterStep, 0, 0));
    // The new velocity moves the body within the same step: Force gives 2 / 2 * 0.02 = 0.02, so x
    // is 0.0004 and not 0.
    ExpectNear(body.position(), Vector3(GetParam().velocityAfterStep * 0.02f, 0, 0));
    Step();  // forces last one step
    ExpectNear(body.velocity, Vector3(GetParam().velocityAfterStep, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         ::testing::Values(ModeCase{ForceMode::Force, 0.02f}, ModeCase{ForceMode::Acceleration, 0.04f},
                                           ModeCase{ForceMode::Impulse, 1}, ModeCase{ForceMode::VelocityChange, 2}));

TEST_F(PhysicsTest, GravityAndDragActOnSimulatedBodiesOnly) {
    Rigidbody& falling = Body("Falling");
    falling.useGravity = true;
    falling.drag = 5;
    Rigidbody& parked = Body("Parked", Vector3(5, 0, 0));
    parked.useGravity = true;
    parked.isKinematic = true;
    parked.AddForce(Vector3(0, 100, 0), ForceMode::VelocityChange);
    Physics::gravity = Vector3(0, -10, 0);
    Step();
    // Gravity comes first and drag then damps the sum: -0.2 * (1 - 0.1) = -0.18.
    ExpectNear(falling.velocity, Vector3(0, -10 * 0.02f * (1 - 5 * 0.02f), 0));
    ExpectNear(parked.position(), Vector3(5, 0, 0));
    ExpectNear(parked.velocity, Vector3(0));
    // A new run restores the default gravity, so the -10 set above does not outlast it.
    World::Current().BeginRun();
    ExpectNear(Physics::gravity, Vector3(0, -9.81f, 0));
}

TEST_F(PhysicsTest, RelativeForcesAndTorquesUseTheBodysOwnAxes) {
    Rigidbody& body = Body("Body");
    body.SetRotation(Euler(0, 90, 0));  // its forward is world +x
    body.AddRelativeForce(Vector3(0, 0, 3), ForceMode::VelocityChange);
    body.AddRelativeTorque(Vector3(1, 0, 0), ForceMode::VelocityChange);  // about its right: world -z
    Step();
    ExpectNear(body.velocity, Vector3(3, 0, 0));
    ExpectNear(body.angularVelocity, Vector3(0, 0, -1) * (1 - 0.05f * 0.02f));
    // The turn of about 0.02 rad already tilts forward off +x by that much, hence the wider
    // tolerance.
    ExpectNear(body.transform().forward(), Vector3(1, 0, 0), 0.03f);
    EXPECT_NEAR(Angle(body.rotation(), Euler(0, 90, 0)), std::abs(body.angularVelocity.z) * 0.02f * Rad2Deg, 1e-2f);
}

TEST_F(PhysicsTest, ATorqueIsScaledByTheBodysInertia) {
    Rigidbody& body = Body("Body");
    body.gameObject().AddComponent<BoxCollider>()->size = Vector3(2, 1, 1);
    // Without this the default damping of 0.05 would pull the result below the plain impulse /
    // inertia = 0.8.
    body.angularDrag = 0;
    body.mass = 3;
    body.AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
    Step();
    // A 2 x 1 x 1 box of mass 3 about y: I = 3 (2^2 + 1^2) / 12 = 1.25.
    ExpectNear(body.angularVelocity, Vector3(0, 1 / 1.25f, 0));
}

TEST_F(PhysicsTest, ConstraintsHoldTheFrozenAxes) {
    Rigidbody& car = Body("Car", Vector3(0, 1, 0));
    car.useGravity = true;
    car.constraints = {RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationZ,
                       RigidbodyConstraints::FreezePositionY};
    car.velocity = Vector3(0, 0, 4);
    car.angularVelocity = Vector3(1, 2, 1);
    Step();
    EXPECT_TRUE(car.IsFrozen(RigidbodyConstraints::FreezePositionY));
    // Asking for the combined flag is false while only one of its axes is frozen.
    EXPECT_FALSE(car.IsFrozen(RigidbodyConstraints::FreezePosition));
    EXPECT_NEAR(car.position().y, 1, 1e-6f);
    EXPECT_NEAR(car.position().z, 4 * 0.02f, 1e-6f);
    EXPECT_EQ(car.angularVelocity.x, 0);
    EXPECT_EQ(car.angularVelocity.z, 0);
    EXPECT_GT(car.angularVelocity.y, 1.9f);

    car.constraints = {RigidbodyConstraints::FreezeAll};
    // Under FreezeAll this velocity must be dropped, not just held back: if the upward 1 survived
    // until the constraints are cleared, one step of gravity (-0.196) could not make the body sink
    // below 1.
    car.velocity = Vector3(1);
    Step();
    EXPECT_NEAR(car.position().z, 4 * 0.02f, 1e-6f);
    car.constraints.clear();
    Step();
    EXPECT_LT(car.position().y, 1);
}

TEST_F(PhysicsTest, KinematicBodiesFollowMovePositionAndMoveRotation) {
    Rigidbody& lift = Body("Lift");
    lift.isKinematic = true;
    lift.MovePosition(Vector3(0, 3, 0));
    lift.MoveRotation(Euler(0, 45, 0));
    EXPECT_EQ(lift.position(), Vector3(0));  // at the next step
    Step();
    ExpectNear(lift.position(), Vector3(0, 3, 0));
    EXPECT_NEAR(Angle(lift.rotation(), Euler(0, 45, 0)), 0, 1e-2f);
}

TEST_F(PhysicsTest, ABodyMovedByCodeStartsFromRestUnlessItsVelocityWasSetToo) {
    Rigidbody& dragged = Body("Dragged");
    dragged.useGravity = true;
    Step(10);
    ASSERT_LT(dragged.velocity.y, -1.9f);
    // Ten steps of falling gave about -1.96; moving the transform discards that, so the next step
    // shows one step of gravity alone.
    dragged.transform().SetPosition(Vector3(0, 5, 0));
    Step();
    EXPECT_NEAR(dragged.velocity.y, -9.81f * 0.02f, 1e-5f);
    EXPECT_NEAR(dragged.position().y, 5 - 9.81f * 0.02f * 0.02f, 1e-5f);

    Rigidbody& thrown = Body("Thrown");
    Step();
    thrown.transform().SetPosition(Vector3(0, 1, 0));
    // Setting the velocity after the move keeps it: z becomes 6 * 0.02 = 0.12.
    thrown.velocity = Vector3(0, 0, 6);
    Step();
    ExpectNear(thrown.velocity, Vector3(0, 0, 6));
    ExpectNear(thrown.position(), Vector3(0, 1, 6 * 0.02f));
}

TEST_F(PhysicsTest, ABodyUnderAParentKeepsFallingInWorldSpace) {
    GameObject& rig = *GameObject::Create("Rig");
    rig.transform().SetPosition(Vector3(3, 2, 1));
    rig.transform().SetEulerAngles(Vector3(0, 30, 0));
    rig.transform().SetLocalScale(Vector3(2));
    Rigidbody& body = Body("Body");
    // With false the local position of zero is kept, which puts the body at the rig's own place
    // (3, 2, 1).
    body.transform().SetParent(&rig.transform(), false);
    body.useGravity = true;
    Step(20);
    EXPECT_NEAR(body.velocity.y, -9.81f * 0.4f, 1e-3f);
    // 210 is 1 + 2 + ... + 20, the steps' velocities added up, a fall of about 0.824. The rig's
    // scale of 2 must not double it.
    ExpectNear(body.position(), Vector3(3, 2 - 9.81f * 0.02f * 0.02f * 210, 1), 1e-3f);
}

}  // namespace
}  // namespace phystest
