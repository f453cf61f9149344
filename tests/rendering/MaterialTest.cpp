/*
 * Checks the split between shared materials, which are assets, and the instances a renderer makes
 * from them when its materials are asked for. The helpers build an asset owned by the world and a
 * renderer wearing a given list; the tests then read, replace and clone those slots and compare
 * names and identities. An instance carries the asset's name with " (Instance)" added, which is
 * how the checks tell a copy from its source. The last test covers named properties and keywords,
 * and that they are copied into an instance.
 */
#include "RenderingTestSupport.h"

#include "platform/core/TypeRegistry.h"
#include "platform/rendering/MeshRenderer.h"

namespace rendering_test {
namespace {

class MaterialTest : public RenderingTest {
protected:
    // A shared material kept by the world for the run, as a scene's assets are.
    static Ref<Material> Shared(const std::string& name, Color color = Colors::white) {
        // The world takes ownership through KeepAsset, so the raw pointer has to be taken before
        // the move; the returned Ref then points at the object the world holds.
        auto made = TypeRegistry::Get().Create(TypeRegistry::Get().Of<Material>());
        auto* m = static_cast<Material*>(made.get());
        m->name = name;
        m->color = color;
        World::Current().KeepAsset(std::move(made));
        return Ref<Material>(m);
    }
    static Ref<MeshRenderer> RendererWith(std::vector<Ref<Material>> shared, const std::string& name = "Car") {
        Ref<MeshRenderer> r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        r->SetSharedMaterials(std::move(shared));
        return r;
    }
    // An empty slot reads as "none", so a list with gaps can be compared as plain text.
    static std::vector<std::string> Names(const std::vector<Ref<Material>>& list) {
        std::vector<std::string> out;
        for (const auto& m : list) out.push_back(m ? m->name : "none");
        return out;
    }
};

TEST_F(MaterialTest, FirstAccessMakesOneInstancePerRendererAndSlotAndLeavesTheSharedAssetAlone) {
    Ref<Material> paint = Shared("Paint", {1, 0, 0, 1});
    Ref<Material> glass = Shared("Glass");
    Ref<MeshRenderer> a = RendererWith({paint, glass, nullptr});
    Ref<MeshRenderer> b = RendererWith({paint});

    // Asking for the material is what makes the copy. The colour change that follows must reach
    // this copy and not the asset, which the renderer still reports as its shared material.
    Ref<Material> mine = a->material();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->name, "Paint (Instance)");
    EXPECT_EQ(mine->color, (Color{1, 0, 0, 1}));
    mine->color = {0, 0, 1, 1};
    EXPECT_EQ(paint->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(paint->name, "Paint");
    EXPECT_EQ(a->sharedMaterial(), paint);

    // The same instance from then on, through material() and materials() alike; an empty slot stays empty.
    EXPECT_EQ(a->material(), mine);
    const std::vector<Ref<Material>> slots = a->materials();
    EXPECT_EQ(Names(slots), (std::vector<std::string>{"Paint (Instance)", "Glass (Instance)", "none"}));
    EXPECT_EQ(slots[0], mine);
    EXPECT_EQ(a->materials()[1], slots[1]);
    EXPECT_EQ(a->MaterialInUse(1), slots[1]);

    // Another renderer of the same asset gets its own copy.
    EXPECT_NE(b->material(), mine);
    EXPECT_EQ(b->material()->color, (Color{1, 0, 0, 1}));
}

TEST_F(MaterialTest, GivingSlotsBackKeepsOwnInstancesAndCopiesAnythingElseAgain) {
    // The repaint a car does on every enabling: read the slots, put the chosen paint into the slots
    // that wear the old one, and give the list back.
    Ref<Material> body = Shared("Body");
    Ref<Material> red = Shared("Red");
    Ref<Material> blue = Shared("Blue");
    Ref<MeshRenderer> car = RendererWith({body, Shared("Tyre")});

    std::vector<Ref<Material>> list = car->materials();
    const Ref<Material> tyre = list[1];
    list[0] = red;
    // The list now holds the asset red and the renderer's own tyre instance. Red is foreign, so it
    // becomes the shared material of slot 0 and is used as it is; the tyre instance is recognised
    // and kept.
    car->SetMaterials(list);
    EXPECT_EQ(car->sharedMaterial(), red);
    EXPECT_EQ(car->MaterialInUse(0), red);
    EXPECT_EQ(car->MaterialInUse(1), tyre);

    // Reading the slots again copies red, but not the tyre: a second copy would be a different
    // object, and the compare with the earlier Ref would fail.
    list = car->materials();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Red (Instance)", "Tyre (Instance)"}));
    EXPECT_EQ(list[1], tyre);
    list[0] = blue;
    car->SetMaterials(list);
    EXPECT_EQ(car->material()->name, "Blue (Instance)");

    // Replacing the shared list drops the instances in use; the old ones stay alive with the renderer.
    car->SetSharedMaterials({body});
    EXPECT_EQ(car->MaterialInUse(0), body);
    EXPECT_TRUE(tyre);
    EXPECT_EQ(car->slotCount(), 1u);
}

TEST_F(MaterialTest, InstancesDieWithTheirRendererAndClonesMakeTheirOwn) {
    Ref<Material> paint = Shared("Paint");
    Ref<MeshRenderer> original = RendererWith({paint});
    Ref<Material> instance = original->material();

    // The clone is made while the original already has an instance. It must take over the shared
    // asset and not that instance, or both objects would be painted together.
    Ref<GameObject> copy = Instantiate(original->gameObject());
    Ref<MeshRenderer> copied = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(copied->sharedMaterial(), paint);
    EXPECT_NE(copied->material(), instance);
    EXPECT_EQ(copied->material()->name, "Paint (Instance)");

    // A frame runs between Destroy and the checks so that the removal has taken effect. A Ref to a
    // dead object tests false, which shows that the instance went with its renderer while the
    // asset and the clone's copy live on.
    Destroy(original->gameObject());
    World::Current().Frame(1.f / 60);
    EXPECT_FALSE(instance);
    EXPECT_TRUE(paint);
    EXPECT_TRUE(copied->material());
}

TEST_F(MaterialTest, RendererWithoutMaterialsHasNoInstanceToGive) {
    Ref<MeshRenderer> bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(bare->material());
    EXPECT_TRUE(bare->materials().empty());
    Ref<Material> paint = Shared("Paint");
    // Setting a material on a renderer without slots gives it a first one, and from then on it
    // makes instances as usual.
    bare->SetMaterial(paint);
    EXPECT_EQ(bare->sharedMaterial(), paint);
    EXPECT_EQ(bare->material()->name, "Paint (Instance)");
}

TEST_F(MaterialTest, NamedPropertiesAndKeywords) {
    Ref<Material> m = Shared("Building", {0.5f, 0.5f, 0.5f, 1});
    // Reading a property that was never set gives clear or 0 and does not create it, so
    // HasProperty still says no afterwards.
    EXPECT_EQ(m->GetColor("_EmissionColor"), Colors::clear);
    EXPECT_EQ(m->GetFloat("_Metallic"), 0.f);
    EXPECT_FALSE(m->HasProperty("_Metallic"));

    m->SetColor("_EmissionColor", {0, 1, 1, 1});
    // Setting the same name twice overwrites the entry, hence one colour in the list and the later
    // value read back.
    m->SetColor("_EmissionColor", {1, 0, 0, 1});
    m->SetFloat("_Metallic", 1);
    EXPECT_EQ(m->GetColor("_EmissionColor"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(m->colors.size(), 1u);
    EXPECT_EQ(m->GetFloat("_Metallic"), 1.f);
    EXPECT_TRUE(m->HasProperty("_Metallic"));
    // "_Color" is the material's colour itself.
    EXPECT_EQ(m->GetColor("_Color"), (Color{0.5f, 0.5f, 0.5f, 1}));
    m->SetColor("_Color", Colors::white);
    EXPECT_EQ(m->color, Colors::white);

    m->EnableKeyword("_EMISSION");
    // Enabling a keyword twice must keep a single entry.
    m->EnableKeyword("_EMISSION");
    EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m->keywords.size(), 1u);

    // An instance starts with every property; changing it leaves the shared one as it was.
    Ref<MeshRenderer> r = RendererWith({m});
    Ref<Material> own = r->material();
    EXPECT_TRUE(own->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(own->GetFloat("_Metallic"), 1.f);
    // Each kind of state is changed on the instance, so a list shared between the copy and its
    // asset would show up in the checks on the asset below.
    own->DisableKeyword("_EMISSION");
    own->SetFloat("_Metallic", 0);
    own->SetColor("_EmissionColor", Colors::black);
    EXPECT_FALSE(own->IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m->GetFloat("_Metallic"), 1.f);
    EXPECT_EQ(m->GetColor("_EmissionColor"), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace rendering_test
