// Transforms: Euler convention, world and local values, re-parenting, LookAt.
#include "tests/support/Expect.h"
#include "CoreTestSupport.h"

namespace coretest {
namespace {

using testsupport::ExpectNear;

using TransformTest = CoreTest;

// Pins down the rotation convention and the pose arithmetic of Transform with values that can be
// worked out by hand. Euler turns degrees into a rotation and EulerAngles reads them back, each in
// the range from 0 up to but not including 360. The fixture tests place objects under a moved,
// turned and scaled parent and compare world with local values, and also check the root count and
// the enable callbacks that SetParent affects.
TEST(EulerTest, ReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // The x angles stay within 90 degrees of level, where the angles read back are unique. 800 is
    // two full turns plus 80, and -10 comes back as 350.
    const Case cases[] = {
        {{0, 800, 0}, {0, 80, 0}},   {{-10, 0, 0}, {350, 0, 0}}, {{30, 45, 60}, {30, 45, 60}},
        {{0, 0, -90}, {0, 0, 270}},  {{0, -0.0001f, 0}, {0, 359.9999f, 0}}, {{0, 360, 0}, {0, 0, 0}},
        {{80, 200, 300}, {80, 200, 300}}, {{-80, 10, 20}, {280, 10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        const Vector3 e = EulerAngles(Euler(c.in));
        ExpectNear(e, c.out, 2e-3f);
        // The tolerance above would accept 360 in place of 359.9999, so the upper bound is checked
        // on its own.
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.f);
            EXPECT_LT(a, 360.f);
        }
    }
    // Straight up or down the z angle folds into y; the orientation is kept.
    for (const Vector3 in : {Vector3(90, 30, 20), Vector3(-90, 30, 20)})
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(in))), Euler(in)), 0.05f);
}

TEST(EulerTest, AppliesZThenXThenY) {
    // X first would leave forward on the x axis; Y last turns the tilted forward about the world y.
    ExpectNear(Euler(90, 90, 0) * Vector3(0, 0, 1), {0, -1, 0});
    // Z first takes the x axis to y, which the turn about y leaves alone. With Y first it would go
    // to (0, 0, -1) and stay there under Z.
    ExpectNear(Euler(0, 90, 90) * Vector3(1, 0, 0), {0, 1, 0});
    ExpectNear(Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
    ExpectNear(Euler(90, 0, 0) * Vector3(0, 0, 1), {0, -1, 0});
    ExpectNear(Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
}

TEST_F(TransformTest, WorldAndLocalUnderARotatedScaledParent) {
    Ref<GameObject> parent = GameObject::Create("Parent");
    Ref<GameObject> child = GameObject::Create("Child");
    Transform& p = parent->transform();
    Transform& c = child->transform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    c.SetParent(&p, false);
    c.SetLocalPosition({1, 0, 0});

    // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and then moved by the
    // parent's (10, 0, 0).
    ExpectNear(c.position(), {10, 0, -2});
    ExpectNear(c.eulerAngles(), {0, 90, 0});
    ExpectNear(c.lossyScale(), {2, 2, 2});
    ExpectNear(c.forward(), {1, 0, 0});
    ExpectNear(c.right(), {0, 0, -1});
    ExpectNear(c.up(), {0, 1, 0});

    c.SetPosition({10, 0, 2});
    // The way back: the offset (0, 0, 2) from the parent is turned by -90 about y to (-2, 0, 0)
    // and divided by the scale 2.
    ExpectNear(c.localPosition(), {-1, 0, 0});
    c.SetRotation(Euler(0, 0, 0));
    // No world rotation under a parent turned by 90 takes a local -90, read back as 270.
    ExpectNear(c.localEulerAngles(), {0, 270, 0});
    ExpectNear(p.InverseTransformPoint(p.TransformPoint({3, 4, 5})), {3, 4, 5});
    // A direction is turned but not scaled: its length stays 1 although the parent's scale is 2.
    ExpectNear(p.TransformDirection({0, 0, 1}), {1, 0, 0});
    EXPECT_EQ(&c.root(), &p);
    EXPECT_TRUE(c.IsChildOf(p));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
    Ref<GameObject> parent = GameObject::Create("Parent");
    Transform& p = parent->transform();
    p.SetPosition({0, 0, 10});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    Scene& scene = World::Current().activeScene();

    Ref<GameObject> stays = GameObject::Create("Stays");
    stays->transform().SetPosition({5, 0, 0});
    // Without a second argument the world pose is kept, so the local values are recomputed; a
    // world scale of 1 under a parent scale of 2 becomes 0.5.
    stays->transform().SetParent(&p);
    ExpectNear(stays->transform().position(), {5, 0, 0});
    ExpectNear(stays->transform().eulerAngles(), {0, 0, 0});
    ExpectNear(stays->transform().lossyScale(), {1, 1, 1});
    ExpectNear(stays->transform().localScale(), {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(p.childCount(), 1);

    Ref<GameObject> local = GameObject::Create("Local");
    local->transform().SetPosition({5, 0, 0});
    local->transform().SetParent(&p, false);
    ExpectNear(local->transform().localPosition(), {5, 0, 0});
    // The kept local (5, 0, 0) doubles to (10, 0, 0), turns to (0, 0, -10) and cancels the
    // parent's position.
    ExpectNear(local->transform().position(), {0, 0, 0});
    EXPECT_EQ(&p.GetChild(1), &local->transform());
    // Only Parent is left, since a child no longer counts among the scene's roots.
    EXPECT_EQ(scene.rootCount(), 1);

    // Back to the root: the world pose stays and the object is a root of the scene again.
    stays->transform().SetParent(nullptr);
    ExpectNear(stays->transform().position(), {5, 0, 0});
    ExpectNear(stays->transform().localScale(), {1, 1, 1});
    EXPECT_EQ(scene.rootCount(), 2);
    EXPECT_EQ(scene.GetRootGameObjects().back(), stays.get());

    // A cycle is refused with an error line.
    p.SetParent(&local->transform());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(p.parent(), nullptr);
}

TEST_F(TransformTest, ParentActivationReachesAReparentedChild) {
    SceneBuild s;
    GameObject& off = s.Add("Off");
    off.SetActive(false);
    s.Rec(s.Add("Kid"));
    s.Attach();
    GameObject& kid = *GameObject::Find("Kid");
    TakeLog();
    // Kid's own active flag is not touched; it only goes inactive through Off. That is why moving
    // it back to the root enables it again without a SetActive call.
    kid.transform().SetParent(&off.transform());
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Kid:OnDisable"});
    EXPECT_FALSE(kid.activeInHierarchy());
    kid.transform().SetParent(nullptr);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Kid:OnEnable"});
}

TEST_F(TransformTest, LookAt) {
    Ref<GameObject> o = GameObject::Create("O");
    Transform& t = o->transform();
    t.SetPosition({1, 1, 1});
    struct Case {
        Vector3 target, up, forward;
    };
    // The expected forward is the unit vector from (1, 1, 1) to the target: for (4, 5, 1) that is
    // (3, 4, 0) / 5.
    const Case cases[] = {
        {{1, 1, 11}, {0, 1, 0}, {0, 0, 1}},
        {{11, 1, 1}, {0, 1, 0}, {1, 0, 0}},
        {{1, 1, -9}, {0, 1, 0}, {0, 0, -1}},
        {{1, 11, 1}, {0, 1, 0}, {0, 1, 0}},   // straight up the up vector
        {{1, -9, 1}, {0, 1, 0}, {0, -1, 0}},
        {{11, 1, 1}, {1, 0, 0}, {1, 0, 0}},   // along another up vector
        {{4, 5, 1}, {0, 1, 0}, {0.6f, 0.8f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target (" << c.target.x << ", " << c.target.y << ", " << c.target.z << ")");
        t.LookAt(c.target, c.up);
        ExpectNear(t.forward(), c.forward);
        // When the direction runs along the up vector their cross product is zero and gives no
        // side axis. These two checks make sure the rotation still has a unit up at right angles
        // to forward.
        EXPECT_NEAR(Magnitude(t.up()), 1, 1e-4);
        EXPECT_NEAR(glm::dot(t.up(), t.forward()), 0, 1e-4);
    }
    t.LookAt({11, 1, 1});
    ExpectNear(t.eulerAngles(), {0, 90, 0});
    EXPECT_NEAR(glm::dot(t.up(), Vector3(0, 1, 0)), 1, 1e-4) << "no roll against the world up";
    t.LookAt(t.position());  // no direction: the rotation stays
    ExpectNear(t.eulerAngles(), {0, 90, 0});
}

}  // namespace
}  // namespace coretest
