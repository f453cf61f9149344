/*
 * Checks that 2D colliders pair in the xy plane and report entering, staying and leaving, and that
 * 2D bodies fall or stay put. Objects carry a Probe whose messages are collected in a log; tests
 * move transforms, call Step and compare the log, order included. TakeLog also empties the log, so
 * each comparison covers only the steps since the last one.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/Rigidbody2D.h"

namespace phystest {
namespace {

using Lines = std::vector<std::string>;

GameObject& Rect(const std::string& name, const Vector3& position, const Vector2& size, bool trigger) {
    GameObject& go = *GameObject::Create(name);
    go.transform().SetPosition(position);
    Ref<BoxCollider2D> box = go.AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    go.AddComponent<Probe>();
    return go;
}

// The circle is left solid; in the trigger tests the pad is the trigger.
GameObject& Circle(const std::string& name, const Vector3& position, float radius) {
    GameObject& go = *GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<CircleCollider2D>()->radius = radius;
    go.AddComponent<Probe>();
    return go;
}

TEST_F(PhysicsTest, TriggersIn2DEnterStayAndExitInTheXYPlane) {
    GameObject& pad = Rect("Pad", Vector3(0), Vector2(2, 2), true);
    GameObject& finger = Circle("Finger", Vector3(5, 0, 0), 0.25f);
    Step();
    EXPECT_TRUE(TakeLog().empty());

    finger.transform().SetPosition(Vector3(1.2f, 0, 40));  // the z distance does not count
    // The first step gives the Enter lines and the second the Stay lines. The circle reaches x =
    // 1.2 - 0.25 = 0.95, inside the pad's edge at 1.
    Step(2);
    EXPECT_EQ(TakeLog(), (Lines{"Pad:Enter2D:Finger", "Finger:Enter2D:Pad", "Pad:Stay2D:Finger", "Finger:Stay2D:Pad"}));

    // Turned 45 degrees about z the pad's corner reaches out along x, but not along the diagonal.
    pad.transform().SetEulerAngles(Vector3(0, 0, 45));
    // The circle's near side is at 1.35: short of the turned corner at 1.414, but beyond the edge
    // at 1 of an unturned pad.
    finger.transform().SetPosition(Vector3(1.6f, 0, 0));
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Pad:Stay2D:Finger", "Finger:Stay2D:Pad"}));
    // The centre is 1.485 from the origin, so the circle comes no nearer than 1.235 while the
    // turned face lies at 1. An unturned pad would still be touched.
    finger.transform().SetPosition(Vector3(1.05f, 1.05f, 0));
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"Pad:Exit2D:Finger", "Finger:Exit2D:Pad"}));
}

TEST_F(PhysicsTest, TwoDimensionalCollidersPairOnlyWithEachOtherAndReportToTheirBody) {
    GameObject& pad = Rect("Pad", Vector3(0), Vector2(2, 2), true);
    Box("Crate", Vector3(0), Vector3(1), true);  // 3D: never meets the 2D pad
    GameObject& hand = *GameObject::Create("Hand");
    hand.transform().SetPosition(Vector3(10, 0, 0));
    Ref<Rigidbody2D> body = hand.AddComponent<Rigidbody2D>();
    body->isKinematic = true;
    hand.AddComponent<Probe>();
    GameObject& finger = Circle("Finger", Vector3(10, 0, 0), 0.25f);
    // The finger keeps its world position, the same as the hand's, so moving the hand to the
    // origin later brings it onto the pad.
    finger.transform().SetParent(&hand.transform());
    EXPECT_EQ(finger.GetComponent<CircleCollider2D>()->attachedRigidbody().get(), body.get());
    EXPECT_FALSE(pad.GetComponent<BoxCollider2D>()->attachedRigidbody());
    Step();
    TakeLog();

    hand.transform().SetPosition(Vector3(0));
    Step();
    // The hand has no collider but hears of the contact through its body, while the pad names the
    // finger, whose collider it met.
    EXPECT_EQ(TakeLog(), (Lines{"Pad:Enter2D:Finger", "Finger:Enter2D:Pad", "Hand:Enter2D:Pad"}));
}

TEST_F(PhysicsTest, ASimulated2DBodyFallsAndAKinematicOneStays) {
    GameObject& falling = Circle("Falling", Vector3(0, 10, 0), 0.5f);
    falling.AddComponent<Rigidbody2D>()->gravityScale = 2;
    GameObject& held = Circle("Held", Vector3(5, 10, 0), 0.5f);
    held.AddComponent<Rigidbody2D>()->isKinematic = true;
    // 55 is 1 + 2 + ... + 10, giving a fall of about 0.43. Held starts at the same height and must
    // not move at all, so it is compared exactly.
    Step(10);
    // v = 2 g t after n steps; the body moves by v each step: 2 g dt^2 n(n+1)/2.
    EXPECT_NEAR(falling.transform().position().y, 10 - 2 * 9.81f * 0.02f * 0.02f * 55, 1e-3f);
    EXPECT_NEAR(falling.GetComponent<Rigidbody2D>()->velocity.y, -2 * 9.81f * 0.2f, 1e-3f);
    EXPECT_EQ(held.transform().position(), Vector3(5, 10, 0));
}

}  // namespace
}  // namespace phystest
