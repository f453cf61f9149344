/*
 * Checks physics components as scene data: fields set by name from a Value, and a configured
 * object copied by Instantiate. The first test goes through the type registry and the field
 * decoder; the second takes the copy into a physics step to see that its collider and tag work
 * there.
 */
#include "PhysicsTestSupport.h"

#include "platform/core/FieldPath.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Value.h"
#include "platform/physics/NavMeshAgent.h"

namespace phystest {
namespace {

// A decode context that refuses each reference and call with an error, enough for fields holding
// plain values.
class NoReferences : public DecodeContext {
public:
    Object* ResolveReference(std::string_view, const TypeInfo&, std::string& error) override {
        error = "no references here";
        return nullptr;
    }
    bool ResolveCall(std::string_view, PersistentCall&, std::string& error) override {
        error = "no calls here";
        return false;
    }
};

// Sets a field the way a scene file or the runner does: by name, from a Value, through its setter.
bool Set(Component& c, const std::string& field, const Value& value, std::string& error) {
    NoReferences ctx;
    return DecodeFieldPath(c, field, value, ctx, error);
}

TEST_F(PhysicsTest, SceneFieldsAreSetByNameAndEnumerationsByMemberName) {
    const TypeRegistry& r = TypeRegistry::Get();
    // Find's result is dereferenced at once, so each name here has to be registered.
    for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider"})
        EXPECT_TRUE(r.Find(name)->IsA(*r.Find("Collider"))) << name;
    for (const char* name : {"BoxCollider2D", "CircleCollider2D"}) EXPECT_TRUE(r.Find(name)->IsA(*r.Find("Collider2D")));

    GameObject& car = *GameObject::Create("Car");
    Rigidbody& body = *car.AddComponent<Rigidbody>();
    std::string error;
    ASSERT_TRUE(Set(body, "constraints", Value(Value::Array{"FreezeRotationX", "FreezePositionY"}), error)) << error;
    // The array of member names becomes a set of frozen axes: the two listed are frozen, and a
    // neighbour is not.
    EXPECT_TRUE(body.IsFrozen(RigidbodyConstraints::FreezeRotationX));
    EXPECT_TRUE(body.IsFrozen(RigidbodyConstraints::FreezePositionY));
    EXPECT_FALSE(body.IsFrozen(RigidbodyConstraints::FreezeRotationY));
    // An unknown member name makes the whole decode fail.
    EXPECT_FALSE(Set(body, "constraints", Value(Value::Array{"FreezeEverything"}), error));

    NavMeshAgent& agent = *car.AddComponent<NavMeshAgent>();
    ASSERT_TRUE(Set(agent, "destination", Value(Value::Array{1, 2, 3}), error)) << error;
    EXPECT_TRUE(agent.hasPath());  // through SetDestination
    EXPECT_EQ(agent.destination(), Vector3(1, 2, 3));
}

TEST_F(PhysicsTest, AnInstantiatedTemplateCarriesItsColliderAndReports) {
    GameObject& zone = Box("Zone", Vector3(0), Vector3(4), true);
    // Far outside the zone, which spans -2 to 2 on each axis, so only the copy can touch it.
    GameObject& original = Box("Bomb", Vector3(50, 0, 0), Vector3(0.5f));
    original.GetComponent<BoxCollider>()->center = Vector3(0, 1, 0);
    original.SetTag("Bomb");
    Ref<GameObject> copy = Instantiate(original, Vector3(0, -1, 0), identity);
    const Bounds b = copy->GetComponent<BoxCollider>()->bounds();
    // The copied center (0, 1, 0) on an object at (0, -1, 0) puts the box at the origin, inside
    // the zone.
    EXPECT_EQ(b.center, Vector3(0, 0, 0));
    EXPECT_EQ(b.size(), Vector3(0.5f));
    EXPECT_EQ(Physics::FirstTrigger(zone).get(), zone.GetComponent<BoxCollider>().get());
    // The copy has a collider, but not a trigger.
    EXPECT_FALSE(Physics::FirstTrigger(*copy));
    Step();
    // The tag was set on the original before copying, so reading it here shows that the copy
    // carries it.
    EXPECT_EQ(zone.GetComponent<Probe>()->lastOtherTag, "Bomb");
}

}  // namespace
}  // namespace phystest
