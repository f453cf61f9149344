/*
 * Casts rays at a fixed row of colliders and checks which ones are hit, in what order and at what
 * distance. The row mixes a trigger, a second layer and a capsule, so one ray can show the effect
 * of range, layer mask and trigger settings. No physics step runs in these tests: each query has
 * to work from the colliders' current state.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/CapsuleCollider.h"

namespace phystest {
namespace {

// Along +x from the origin: boxes at 5, 10 (a trigger) and 15 (on layer 8), a capsule at 20.
class RaycastTest : public PhysicsTest {
protected:
    // The base fixture must be set up first, since the objects are created in its world.
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("Near", Vector3(5, 0, 0));
        Box("Zone", Vector3(10, 0, 0), Vector3(1), true);
        Box("Back", Vector3(15, 0, 0)).SetLayer(8);
        GameObject& pole = *GameObject::Create("Pole");
        pole.transform().SetPosition(Vector3(20, 0, 0));
        pole.AddComponent<CapsuleCollider>()->radius = 0.25f;
    }
    // Keeps the order of the hits, so comparing names also checks the sorting.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject().name);
        return out;
    }
    using Names_ = std::vector<std::string>;
};

TEST_F(RaycastTest, RaycastFindsTheNearestHit) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(2, 0, 0), hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Near");
    // The direction has length 2, yet the distance is in world units: the box at 5 has its face at
    // 5 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.point, Vector3(4.5f, 0, 0));
    EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
    EXPECT_EQ(hit.transform.get(), &hit.collider->transform());
    EXPECT_FALSE(hit.rigidbody);

    ASSERT_TRUE(Physics::Raycast(Ray{Vector3(30, 0, 0), Vector3(-1, 0, 0)}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Pole");
    // Coming from x = 30, the ray meets the capsule's far side at 20 + 0.25, and 30 - 20.25 =
    // 9.75.
    EXPECT_FLOAT_EQ(hit.distance, 9.75f);

    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 1, 0)));
    // A direction of zero length hits nothing.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0)));
    // 4.4 ends just short of the face at 4.5.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), 4.4f));
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    const std::vector<RaycastHit> all = Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0));
    EXPECT_EQ(Names(all), (Names_{"Near", "Zone", "Back", "Pole"}));
    ASSERT_EQ(all.size(), 4u);
    EXPECT_FLOAT_EQ(all[1].distance, 9.5f);
    EXPECT_FLOAT_EQ(all[3].distance, 19.75f);

    // A range of 12 takes in the zone's face at 9.5 but not the one at 14.5.
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0), 12)), (Names_{"Near", "Zone"}));
    // The mask has every bit but 8 set, which leaves out Back alone.
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0), Infinity, ~(1 << 8))),
              (Names_{"Near", "Zone", "Pole"}));
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0), Infinity, Physics::AllLayers,
                                        QueryTriggerInteraction::Ignore)),
              (Names_{"Near", "Back", "Pole"}));
    // The global setting decides for queries that name no trigger interaction; the explicit
    // Collide below overrides it.
    Physics::queriesHitTriggers = false;
    EXPECT_EQ(Names(Physics::RaycastAll(Ray{Vector3(0), Vector3(1, 0, 0)})), (Names_{"Near", "Back", "Pole"}));
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0), Infinity, Physics::AllLayers,
                                        QueryTriggerInteraction::Collide)),
              (Names_{"Near", "Zone", "Back", "Pole"}));
}

TEST_F(RaycastTest, CastsSeeCollidersAsTheyAreNowAndSkipOnesTheyStartIn) {
    // Starting inside Near: it is not hit.
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(5, 0, 0), Vector3(1, 0, 0))), (Names_{"Zone", "Back", "Pole"}));

    GameObject* near = GameObject::Find("Near").get();
    near->transform().SetPosition(Vector3(2, 0, 0));  // moved since the last step
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), hit));
    // The box now spans 1.5 to 2.5 along x.
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    // A disabled collider and an inactive object both drop out of queries at once.
    near->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject::Find("Zone")->SetActive(false);
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0))), (Names_{"Back", "Pole"}));
}

TEST_F(RaycastTest, AHitOnAChildColliderNamesItsBody) {
    GameObject& car = *GameObject::Create("Car");
    car.transform().SetPosition(Vector3(0, 0, 5));
    Ref<Rigidbody> body = car.AddComponent<Rigidbody>();
    Box("Door", Vector3(0, 0, 5), Vector3(1), false, &car);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Door");
    EXPECT_EQ(hit.rigidbody.get(), body.get());
    // With a body above the collider, the hit's transform is the body's, not the door's. A hit
    // without a body gives the collider's own, as in the nearest-hit test.
    EXPECT_EQ(hit.transform.get(), &car.transform());
}

}  // namespace
}  // namespace phystest
