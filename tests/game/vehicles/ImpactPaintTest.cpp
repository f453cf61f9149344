// People's hit reactions, the debris impulse and the random paint of cars.
#include "VehiclesTestSupport.h"

#include "game/vehicles/CarsRandomColor.h"
#include "game/vehicles/CollisionChecker.h"
#include "game/vehicles/Xpvel.h"
#include "game/world/Destroy_Time.h"
#include "platform/animation/Animator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/MeshRenderer.h"

#include <set>

namespace vehicletest {
namespace {

// The hit tests need the hitter to carry the Rigidbody: the struck box is a bare collider, and
// gravity stays off so that no box falls away before the contact.
class ImpactTest : public VehiclesTest {
protected:
    // A solid box at `at`; with a body (no gravity) when `moving`.
    static GameObject& Box(const std::string& name, const Vector3& at, const std::string& tag = "Untagged",
                           bool moving = false) {
        GameObject& go = NewObject(name, at);
        go.SetTag(tag);
        go.AddComponent<BoxCollider>();
        if (moving) go.AddComponent<Rigidbody>()->useGravity = false;
        return go;
    }
};

TEST_F(ImpactTest, PeoplePlayTheirHitByRoleAndWhoHitsThem) {
    struct Case {
        int nmbr;
        std::string hitter;
        std::string state;
    };
    // For nmbr 0 both tags give Hit_Two, for nmbr 1 the tag dambul alone gives Jartvel, and nmbr 2
    // stays in the empty state even when dambul hits it.
    const Case cases[] = {{0, "Vehicle", "Hit_Two"}, {0, "dambul", "Hit_Two"}, {1, "Vehicle", ""}, {1, "dambul", "Jartvel"},
                          {2, "dambul", ""}};
    float x = 0;
    for (const Case& c : cases) {
        GameObject& person = Box("Person", Vector3(x, 0, 0), "Human");
        auto& animator = *person.AddComponent<Animator>();
        person.AddComponent<Xpvel>()->nmbr = c.nmbr;
        // The centres lie half a unit apart, so the boxes already overlap and a single step is
        // enough to report the contact.
        Box("Hitter", Vector3(x + 0.5f, 0, 0), c.hitter, true);
        Step(1);
        EXPECT_EQ(animator.state(), c.state) << "nmbr " << c.nmbr << " hit by " << c.hitter;
        // Earlier pairs stay in the scene, so each new pair is placed 10 units further along x,
        // out of their reach.
        x += 10;
    }
}

// The pushed body is a crate 50 units from the wall, so its velocity can come from the checker's
// impulse but not from a contact. The ball has no Destroy_Time and leaves the crate at rest; the
// debris has one and sets it moving.
TEST_F(ImpactTest, OnlyTimedDebrisThrowsTheBody) {
    GameObject& wall = Box("Wall", Vector3(0, 0, 0));
    GameObject& crate = NewObject("Crate", Vector3(50, 0, 0));
    auto& body = *crate.AddComponent<Rigidbody>();
    body.useGravity = false;
    wall.AddComponent<CollisionChecker>()->Rb = &body;

    Box("Ball", Vector3(0.5f, 0, 0), "Untagged", true);
    Step(1);
    EXPECT_EQ(body.velocity, Vector3(0));
    GameObject& debris = Box("Debris", Vector3(-0.5f, 0, 0), "Untagged", true);
    debris.AddComponent<Destroy_Time>()->Destroy_MyTime = 5;
    Step(1);
    // Each contact logs the name of the object that hit, then one further line, and the list keeps
    // the order of the two contacts.
    EXPECT_EQ(logs, (std::vector<std::string>{"Ball", "bbbbbbbbbbbbbbbbbbbbbbbbb", "Debris", "aaaaaaaaaaaaaaaaaaaaaaa`"}));
    Step(1);  // the impulse acts at the next step
    EXPECT_NEAR(body.velocity.x, 2000.f, 1e-2f) << "an impulse of (2000, 4000, 3000) on a body of mass 1";
    EXPECT_NEAR(body.velocity.y, 4000.f, 1e-2f);
    EXPECT_NEAR(body.velocity.z, 3000.f, 1e-2f);
}

class PaintTest : public VehiclesTest {
protected:
    // The raw pointer is taken before the owning pointer moves into the world, which then keeps
    // the material alive for the returned Ref.
    static Ref<Material> Paint(const std::string& name) {
        auto made = TypeRegistry::Get().Create(TypeRegistry::Get().Of<Material>());
        auto* m = static_cast<Material*>(made.get());
        m->name = name;
        World::Current().KeepAsset(std::move(made));
        return Ref<Material>(m);
    }
    void SetUp() override {
        VehiclesTest::SetUp();
        car = &NewObject("Car");
        // The car stays inactive while it is built, so painting waits until a test activates it
        // with all the fields filled in.
        car->SetActive(false);
        body = car->AddComponent<MeshRenderer>().get();
        body->SetSharedMaterials({Paint("Car Paint"), Paint("Glass")});
        paint = car->AddComponent<CarsRandomColor>().get();
        // The name is matched against the material in use, which carries the suffix (Instance),
        // and not against the shared one.
        paint->materialName1 = "Car Paint (Instance)";
        paint->selectedMaterials = {Paint("Red"), Paint("Blue"), Paint("Green")};
        paint->currRenderers = {body};
    }
    std::string Slot(size_t i) const { return body->MaterialInUse(i)->name; }
    GameObject* car = nullptr;
    MeshRenderer* body = nullptr;
    CarsRandomColor* paint = nullptr;
};

TEST_F(PaintTest, EveryEnablingPaintsTheBodySlotOnly) {
    const std::set<std::string> paints{"Red", "Blue", "Green"};
    std::set<std::string> seen;
    car->SetActive(true);
    // The set collects 30 picks. If they are even and independent, one of three paints is missing
    // with a chance of about 3 x (2/3)^30, or 1.6 in 100,000.
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(paints.contains(Slot(0))) << Slot(0);
        EXPECT_EQ(Slot(1), "Glass (Instance)") << "the glass keeps its material";
        seen.insert(Slot(0));
        paint->SetEnabled(false);
        paint->SetEnabled(true);
    }
    EXPECT_EQ(seen, paints) << "a worn paint is repainted on the next enabling";
}

TEST_F(PaintTest, ACarWithNoMatchingSlotKeepsItsColours) {
    paint->materialName1 = "Chrome (Instance)";
    car->SetActive(true);
    EXPECT_EQ(Slot(0), "Car Paint (Instance)");
    EXPECT_EQ(Slot(1), "Glass (Instance)");
}

}  // namespace
}  // namespace vehicletest
