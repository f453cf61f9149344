// The follow camera: after the frame's movement it sits `distance` behind the look point along its
// own view, and re-targeting or re-configuring it takes effect in the next frame.
#include "CarsFixture.h"

#include "platform/cars/FollowCamera.h"
#include "platform/core/Time.h"

namespace carstest {
namespace {

// Moves its object along +x in Update, as a walking character or a car would.
class Mover : public Component {
public:
    float speed = 6;

protected:
    void Update() override { transform().Translate(Vector3(speed * Time::deltaTime, 0, 0), true); }
};

bool Near(const Vector3& a, const Vector3& b) { return Distance(a, b) < 1e-3f; }

TEST_F(CarsTest, TheCameraFollowsItsTargetAfterTheTargetMovedThisFrame) {
    GameObject& cameraObject = *GameObject::Create("Camera");  // created first, so it updates first
    FollowCamera& camera = *cameraObject.AddComponent<FollowCamera>();
    GameObject& sam = *GameObject::Create("Sam");
    sam.AddComponent<Mover>();
    camera.target = Ref<Transform>(sam.transform());
    camera.distance = 3.18f;
    camera.targetOffset = Vector3(0, 1.66f, 0);

    Frames(30);  // half a second at 6 units per second
    EXPECT_TRUE(Near(sam.transform().position(), Vector3(3, 0, 0)));
    EXPECT_TRUE(Near(cameraObject.transform().position(), Vector3(3, 1.66f, -3.18f)));
    EXPECT_TRUE(Near(camera.lookPoint(), Vector3(3, 1.66f, 0)));
}

TEST_F(CarsTest, TheCameraKeepsItsOwnViewAndSettingsChangeTheNextFrame) {
    GameObject& cameraObject = *GameObject::Create("Camera");
    cameraObject.transform().SetEulerAngles(Vector3(0, 90, 0));  // looking along +x
    FollowCamera& camera = *cameraObject.AddComponent<FollowCamera>();
    GameObject& robot = *GameObject::Create("Robot");
    robot.transform().SetPosition(Vector3(10, 0, 10));
    camera.target = Ref<Transform>(robot.transform());
    camera.distance = 2.68f;
    camera.targetOffset = Vector3(0, 0.92f, 0);
    Frames();
    EXPECT_TRUE(Near(cameraObject.transform().position(), Vector3(10 - 2.68f, 0.92f, 10)));
    EXPECT_TRUE(Near(EulerAngles(cameraObject.transform().rotation()), Vector3(0, 90, 0)));

    camera.distance = -0.45f;  // in front of the look point
    camera.targetOffset = Vector3(0, 2.69f, 0);
    Frames();
    EXPECT_TRUE(Near(cameraObject.transform().position(), Vector3(10.45f, 2.69f, 10)));
}

TEST_F(CarsTest, ADisabledOrTargetlessCameraStaysWhereItIs) {
    GameObject& cameraObject = *GameObject::Create("Camera");
    cameraObject.transform().SetPosition(Vector3(1, 2, 3));
    FollowCamera& camera = *cameraObject.AddComponent<FollowCamera>();
    Frames();
    EXPECT_EQ(cameraObject.transform().position(), Vector3(1, 2, 3));

    GameObject& heli = *GameObject::Create("Heli");
    heli.transform().SetPosition(Vector3(50, 20, 0));
    camera.target = Ref<Transform>(heli.transform());
    camera.SetEnabled(false);  // another camera takes over
    Frames();
    EXPECT_EQ(cameraObject.transform().position(), Vector3(1, 2, 3));

    Destroy(heli);  // a target that goes away leaves the camera in place
    Frames();
    camera.SetEnabled(true);
    Frames();
    EXPECT_EQ(cameraObject.transform().position(), Vector3(1, 2, 3));
    EXPECT_TRUE(errors.empty());
}

// A jolt shows on top of the next placement only; one given while the camera is off is never
// replayed when it comes back.
TEST_F(CarsTest, AJoltIsKeptOnTopOfOnePlacement) {
    GameObject& cameraObject = *GameObject::Create("Camera");
    FollowCamera& camera = *cameraObject.AddComponent<FollowCamera>();
    camera.target = Ref<Transform>(GameObject::Create("Sam")->transform());
    camera.distance = 2;
    const Vector3 place(0, 0, -2);
    Frames();
    camera.Jolt(Vector3(0, 0.5f, 0));
    EXPECT_TRUE(Near(cameraObject.transform().position(), place + Vector3(0, 0.5f, 0))) << "moved at once";
    Frames();
    EXPECT_TRUE(Near(cameraObject.transform().position(), place + Vector3(0, 0.5f, 0))) << "kept by the placement";
    Frames();
    EXPECT_TRUE(Near(cameraObject.transform().position(), place));

    camera.Jolt(Vector3(1, 0, 0));
    camera.SetEnabled(false);
    camera.Jolt(Vector3(1, 0, 0));
    camera.SetEnabled(true);
    Frames();
    EXPECT_TRUE(Near(cameraObject.transform().position(), place));
}

}  // namespace
}  // namespace carstest
