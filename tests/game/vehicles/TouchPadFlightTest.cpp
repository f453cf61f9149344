// The touch-pad helicopter: lift, torques and rotor over physics steps in both steering modes; the
// multi-touch pads (grabbing by ray, the rim, renumbered touches) and the single screen pad.
#include "VehiclesTestSupport.h"

#include "game/vehicles/HeliMovement.h"
#include "game/vehicles/HeliMovement_MultiplePads.h"
#include "game/vehicles/MultiplePads.h"
#include "game/vehicles/Pad.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Text.h"

#include <glm/geometric.hpp>

namespace vehicletest {
namespace {

// The pads here are plain value holders: tests write X and Y directly and no pointer input is
// involved. With gravity and angular drag off, the motion of the body comes from the helicopter's
// own forces and torques.
class PadFlightTest : public VehiclesTest {
protected:
    void SetUp() override {
        VehiclesTest::SetUp();
        GameObject& go = NewObject("Touch Heli");
        body = go.AddComponent<Rigidbody>().get();
        body->useGravity = false;
        body->angularDrag = 0;
        left = NewObject("Left Pad").AddComponent<Pad>().get();
        right = NewObject("Right Pad").AddComponent<Pad>().get();
        left->topPad = &left->transform();
        right->topPad = &right->transform();
        heli = go.AddComponent<HeliMovement>().get();
        heli->leftPad = left;
        heli->rightPad = right;
        heli->helix = &NewObject("Rotor", &go).transform();
    }
    Rigidbody* body = nullptr;
    Pad* left = nullptr;
    Pad* right = nullptr;
    HeliMovement* heli = nullptr;
};

// At 0.1 a step the climb from 5.1 to the cap of 15 takes 99 steps and the fall from 15 to 0 takes
// 150, so the runs of 120 and 200 steps go past both ends and prove the clamping.
TEST_F(PadFlightTest, TheRightPadRaisesAndLowersTheLiftAndTheRotorFollowsIt) {
    right->Y = 1;
    Step(1);
    EXPECT_FLOAT_EQ(heli->speed, 5.1f);
    EXPECT_EQ(heli->rb.get(), body);
    // With mass 1 the speed gained in a step is the force times the step time, 5.1 x 0.02 = 0.102.
    EXPECT_NEAR(body->velocity.y, 5.1f * 0.02f, 1e-5f) << "the lift along the body's up axis, mass 1";
    // The rotor turns by ten times the lift in degrees per second, so the first step gives 1.02
    // degrees and a step at full lift gives 3.
    EXPECT_NEAR(heli->angle, 10 * 5.1f * 0.02f, 1e-5f);
    const Vector3 rotor = heli->helix->localEulerAngles();
    EXPECT_NEAR(rotor.x, 270.f, 1e-3f);
    EXPECT_NEAR(rotor.y, heli->angle, 1e-3f);
    Step(120);
    EXPECT_EQ(heli->speed, 15.f);
    const float fast = heli->angle;
    Step(1);
    EXPECT_NEAR(heli->angle - fast, 10 * 15 * 0.02f, 1e-4f) << "the rotor speeds up with the lift";

    right->Y = 0;  // released: the lift holds
    Step(5);
    EXPECT_EQ(heli->speed, 15.f);
    right->Y = -1;
    Step(200);
    EXPECT_EQ(heli->speed, 0.f);
    // The angle is compared exactly, since a lift of 0 has to add nothing at all.
    const float stopped = heli->angle;
    Step(5);
    EXPECT_EQ(heli->angle, stopped) << "no lift, no rotor";
}

// Only the signs of the angular velocity are checked, because its size also depends on the body's
// inertia.
TEST_F(PadFlightTest, TorquesFromThePadsOrFixedOnesOutsideTheLimits) {
    struct Case {
        const char* what;
        bool limits;
        float limit;
        float lx, ly, rx;
        Vector3 sign;  // of the angular velocity after one step, per world axis (0: none)
    };
    // The limited rows differ from the free ones in two ways: right x turns the other way, and a
    // limit of 0 leaves no room for the pads. There the zero angle counts as positive, so the
    // fixed push goes to -x and -z, although the same pad values gave +x and +z within 30 degrees.
    const Case cases[] = {
        {"free: left x tilts about -right", false, 0, 1, 0, 0, {-1, 0, 0}},
        {"free: left y tilts about -forward", false, 0, 0, 1, 0, {0, 0, -1}},
        {"free: right x turns about +up", false, 0, 0, 0, 1, {0, 1, 0}},
        {"limited: right x turns about -up", true, 30, 0, 0, 1, {0, -1, 0}},
        {"limited within 30: the pads steer", true, 30, -1, -1, 0, {1, 0, 1}},
        {"limits 0: pads ignored, s(0) = 1 pushes", true, 0, -1, -1, 0, {-1, 0, -1}},
    };
    for (const Case& c : cases) {
        // Spin and rotation left by the previous case are cleared, so that the body's axes match
        // the world axes again and each sign belongs to one case.
        body->angularVelocity = Vector3(0);
        body->transform().SetRotation(Quaternion(1, 0, 0, 0));
        heli->applyLimitAngles = c.limits;
        heli->limAngleX = heli->limitAngleZ = c.limit;
        left->X = c.lx;
        left->Y = c.ly;
        right->X = c.rx;
        Step(1);
        for (int axis = 0; axis < 3; ++axis) {
            const float w = body->angularVelocity[axis];
            // A zero in the table means no spin on that axis, which needs a tolerance check, as a
            // product with zero could never be greater than zero.
            if (c.sign[axis] == 0) EXPECT_NEAR(w, 0.f, 1e-6f) << c.what << " axis " << axis;
            else EXPECT_GT(w * c.sign[axis], 0.f) << c.what << " axis " << axis;
        }
    }
}

TEST_F(PadFlightTest, TheMultiplePadsVariantReadsItsPadSet) {
    GameObject& go = NewObject("Pad Heli");
    go.AddComponent<Rigidbody>()->useGravity = false;
    auto& multi = *go.AddComponent<HeliMovement_MultiplePads>();
    multi.pads = NewObject("Pads").AddComponent<MultiplePads>();
    multi.helix = &NewObject("Rotor", &go).transform();
    // The pad component is switched off so that its own update cannot overwrite the value written
    // below; the helicopter still reads its fields.
    multi.pads->SetEnabled(false);  // values set by hand
    multi.pads->Y_R = -1;
    Step(1);
    EXPECT_FLOAT_EQ(multi.speed, 4.9f);
}

// Two pads in front of the main camera, 5 units away, radius 1.
class MultiplePadsTest : public VehiclesTest {
protected:
    // The pads hang 5 units in front of the camera, which gives distCam its value, and the static
    // centres mark the rest positions from which offsets are measured. The closing step lets the
    // component start with all its fields set.
    void SetUp() override {
        VehiclesTest::SetUp();
        GameObject& cam = NewObject("Main Camera");
        cam.SetTag("MainCamera");
        camera = cam.AddComponent<Camera>().get();
        GameObject& go = NewObject("Pads", &cam);
        go.transform().SetLocalPosition(Vector3(0, 0, 5));
        pads = go.AddComponent<MultiplePads>().get();
        pads->Radi = 1;
        pads->leftPad_Static = &NewObject("Left Centre", Vector3(-2, 0, 5)).transform();
        pads->rightPad_Static = &NewObject("Right Centre", Vector3(2, 0, 5)).transform();
        pads->leftPad = Knob("Left Knob", Vector3(-2, 0, 5), "leftPad");
        pads->rightPad = Knob("Right Knob", Vector3(2, 0, 5), "rightPad");
        Knob("Sign", Vector3(0, 2, 5), "Untagged");
        pads->txt = Label("Count");
        pads->txtS = Label("Grabbed");
        pads->txtG = Label("Values");
        pads->txtE = Label("Ended");
        Step(1);
    }
    // The sphere collider lets the touch ray hit the knob, and the tag decides which pad the
    // finger drives. The sign has a collider too but no pad tag.
    static Transform* Knob(const std::string& name, const Vector3& at, const std::string& tag) {
        GameObject& knob = NewObject(name, at);
        knob.SetTag(tag);
        knob.AddComponent<SphereCollider>()->radius = 0.5f;
        return &knob.transform();
    }
    static Text* Label(const std::string& name) { return NewObject(name).AddComponent<Text>().get(); }
    Vector2 Screen(const Vector3& world) const { return Vector2(camera->WorldToScreenPoint(world)); }
    // A step follows each touch event, so that every phase is seen in a frame of its own and a
    // test can check the result at once.
    void Finger(TouchPhase phase, int finger, const Vector3& world) {
        const Vector2 p = Screen(world);
        InputFeed::Touch(phase, finger, p.x, p.y);
        Step(1);
    }
    Camera* camera = nullptr;
    MultiplePads* pads = nullptr;
};

TEST_F(MultiplePadsTest, AFingerOnAPadDrivesItWithinTheRimAndBeyond) {
    EXPECT_EQ(pads->distCam, 5.f);
    EXPECT_EQ(pads->grabbed.size(), 100u);
    Finger(TouchPhase::Began, 0, Vector3(-2, 0, 5));
    EXPECT_EQ(pads->grabbed[0]->name, "Left Knob");
    EXPECT_EQ(pads->txtS->text(), "leftPad");
    EXPECT_EQ(pads->txt->text(), "1");
    // The offset from the centre at (-2, 0) is (0.5, 0.25). Its length of about 0.56 is within the
    // radius of 1, so the values are the offset itself and the knob sits under the finger.
    Finger(TouchPhase::Moved, 0, Vector3(-1.5f, 0.25f, 5));
    EXPECT_NEAR(pads->X_L, 0.5f, 1e-3f);
    EXPECT_NEAR(pads->Y_L, 0.25f, 1e-3f);
    EXPECT_LT(glm::distance(pads->leftPad->position(), Vector3(-1.5f, 0.25f, 5)), 1e-3f);
    // The offset is now 4 units along x and is cut to the radius: x becomes 1 and the knob stops
    // at -1. The right pad stays at 0, since the finger still holds the knob it grabbed at the
    // start.
    Finger(TouchPhase::Moved, 0, Vector3(2, 0, 5));  // beyond the rim, over the other pad
    EXPECT_NEAR(pads->X_L, 1.f, 1e-4f);
    EXPECT_NEAR(pads->Y_L, 0.f, 1e-4f);
    EXPECT_LT(glm::distance(pads->leftPad->position(), Vector3(-1, 0, 5)), 1e-3f) << "the knob stays on the rim";
    EXPECT_EQ(pads->X_R, 0.f);
    // A rfind from position 0 tests the start of the text alone, which leaves out the digits of y
    // that rounding could change.
    EXPECT_EQ(pads->txtG->text().rfind("L: x=1 y=", 0), 0u) << pads->txtG->text();
    Finger(TouchPhase::Ended, 0, Vector3(2, 0, 5));
    EXPECT_EQ(pads->X_L, 0.f);
    EXPECT_EQ(pads->leftPad->position(), Vector3(-2, 0, 5));
    EXPECT_EQ(pads->txtE->text(), "ended+leftPad");
    EXPECT_FALSE(pads->grabbed[0]);
}

TEST_F(MultiplePadsTest, EmptySpaceOtherObjectsAndALiftedFirstFinger) {
    Finger(TouchPhase::Began, 0, Vector3(0, -2, 5));  // empty space
    // The finger slides onto the left knob, but grabbing happens when a touch begins, so the slot
    // stays empty.
    Finger(TouchPhase::Moved, 0, Vector3(-2, 0, 5));
    EXPECT_FALSE(pads->grabbed[0]);
    EXPECT_EQ(pads->X_L, 0.f);
    Finger(TouchPhase::Ended, 0, Vector3(-2, 0, 5));

    Finger(TouchPhase::Began, 0, Vector3(0, 2, 5));  // a collider that is no pad: held, moves nothing
    EXPECT_EQ(pads->grabbed[0]->name, "Sign");
    Finger(TouchPhase::Moved, 0, Vector3(-2, 0.5f, 5));
    EXPECT_EQ(pads->X_L, 0.f);
    EXPECT_EQ(pads->leftPad->position(), Vector3(-2, 0, 5));
    Finger(TouchPhase::Ended, 0, Vector3(-2, 0.5f, 5));
    EXPECT_EQ(pads->txtE->text(), "ended+Untagged");

    // Left then right; the left finger lifts and the list renumbers: the right finger keeps its pad.
    Finger(TouchPhase::Began, 0, Vector3(-2, 0, 5));
    Finger(TouchPhase::Began, 1, Vector3(2, 0, 5));
    EXPECT_EQ(pads->txt->text(), "2");
    Finger(TouchPhase::Ended, 0, Vector3(-2, 0, 5));
    // After the lift the remaining touch moves from index 0 + 1 to index 0, and its held object
    // has to move down with it. Otherwise finger 1 would steer the left pad or none.
    EXPECT_EQ(pads->grabbed[0]->name, "Right Knob");
    Finger(TouchPhase::Moved, 1, Vector3(2, 0.5f, 5));
    EXPECT_NEAR(pads->Y_R, 0.5f, 1e-3f);
    EXPECT_EQ(pads->Y_L, 0.f);
}

// The first step records the knob's rest position. Offsets are then divided by 70 pixels: 35
// pixels give 0.5, while 140 pixels are cut to the rim and give 1 with the knob at 270.
TEST_F(VehiclesTest, TheScreenPadFollowsThePointerInPixels) {
    GameObject& knob = NewObject("Knob", Vector3(200, 200, 0));
    auto& pad = *NewObject("Pad").AddComponent<Pad>();
    pad.topPad = &knob.transform();
    Step(1);
    EXPECT_EQ(pad.initialPos, Vector3(200, 200, 0));
    InputFeed::MousePosition(235, 200);
    Step(1);
    // The drag handler is called by hand after a step, which makes the new pointer position
    // current before it is read.
    pad.OnDrag();
    EXPECT_FLOAT_EQ(pad.X, 0.5f);
    EXPECT_EQ(knob.transform().position(), Vector3(235, 200, 0));
    InputFeed::MousePosition(200, 340);  // beyond the 70 pixel rim
    Step(1);
    pad.OnDrag();
    EXPECT_FLOAT_EQ(pad.Y, 1.f);
    EXPECT_EQ(knob.transform().position(), Vector3(200, 270, 0));
    pad.OnPointerUp();
    EXPECT_EQ(pad.X, 0.f);
    EXPECT_EQ(pad.Y, 0.f);
    EXPECT_EQ(knob.transform().position(), Vector3(200, 200, 0));
}

}  // namespace
}  // namespace vehicletest
