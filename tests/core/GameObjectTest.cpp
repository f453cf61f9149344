// A game object's own lists and fields: components and children past the room kept inside the
// object, tags by name, layers.
#include "CoreTestSupport.h"

namespace coretest {
namespace {

using GameObjectTest = CoreTest;
using V = std::vector<std::string>;

// Reads the order through GetComponents, which leaves out the transform because it is not a
// Recorder.
V Labels(const GameObject& go) {
    V out;
    for (const Ref<Recorder>& r : go.GetComponents<Recorder>()) out.push_back(r->label);
    return out;
}

V ChildNames(const Transform& t) {
    V out;
    for (const Transform* child : t.children()) out.push_back(child->gameObject().name);
    return out;
}

TEST_F(GameObjectTest, ComponentsKeepTheirOrderWhenAddedAndDestroyed) {
    Ref<GameObject> go = GameObject::Create("Many");
    for (const char* label : {"A", "B", "C", "D", "E"}) go->AddComponent<Recorder>()->label = label;
    EXPECT_EQ(Labels(*go), (V{"A", "B", "C", "D", "E"}));
    // The transform holds the first place in the component list, ahead of all five recorders.
    EXPECT_EQ(go->components().front().get(), &go->transform());

    Destroy(go->GetComponents<Recorder>()[1]);
    // Index 4 still means E here, because B stays in the list until the frame has run.
    Destroy(go->GetComponents<Recorder>()[4]);
    Frames(1);
    EXPECT_EQ(Labels(*go), (V{"A", "C", "D"}));
    // A new component goes to the end and does not fill the gap that B left.
    go->AddComponent<Recorder>()->label = "F";
    EXPECT_EQ(Labels(*go), (V{"A", "C", "D", "F"}));
    // A copy must keep the same order, including the one that came about through removals.
    EXPECT_EQ(Labels(*Instantiate(*go)), (V{"A", "C", "D", "F"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameObjectTest, ChildrenKeepTheirOrderWhenMovedAndDestroyed) {
    Ref<GameObject> parent = GameObject::Create("P");
    std::vector<Ref<GameObject>> kids;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        kids.push_back(GameObject::Create(name));
        kids.back()->transform().SetParent(&parent->transform());
    }
    // From a b c d e f, moving f to the front gives f a b c d e. Moving a to the clamped last
    // place then gives f b c d e a.
    kids[5]->transform().SetSiblingIndex(0);
    kids[0]->transform().SetSiblingIndex(99);  // clamped: last
    EXPECT_EQ(ChildNames(parent->transform()), (V{"f", "b", "c", "d", "e", "a"}));
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 5);
    Destroy(kids[2]);
    // c leaves by being destroyed and d by becoming a root, so both ways out of the list are
    // checked for keeping the order of the rest.
    kids[3]->transform().SetParent(nullptr);
    Frames(1);
    EXPECT_EQ(ChildNames(parent->transform()), (V{"f", "b", "e", "a"}));
    EXPECT_EQ(&parent->transform().GetChild(3), &kids[0]->transform());
}

TEST_F(GameObjectTest, TagNamesStayReadableWhateverTagsComeLater) {
    Ref<GameObject> go = GameObject::Create("Tagged");
    go->SetTag("Courier");
    // Held as a reference on purpose: the 2000 tags added next must not move or free the text it
    // refers to.
    const std::string& tag = go->tag();
    for (int i = 0; i < 2000; ++i) GameObject::Create("Other")->SetTag("Tag " + std::to_string(i));
    EXPECT_EQ(tag, "Courier");
    EXPECT_TRUE(go->CompareTag("Courier"));
    EXPECT_FALSE(go->CompareTag("Tag 1"));
    EXPECT_EQ(GameObject::FindWithTag("Courier").get(), go.get());
    // The last of the many tags must still be found by its own name, and the early one as well.
    EXPECT_EQ(GameObject::FindWithTag("Tag 1999")->name, "Other");
    go->SetTag("Untagged");
    EXPECT_FALSE(GameObject::FindWithTag("Courier"));
}

TEST_F(GameObjectTest, OnlyLayersZeroTo31AreTaken) {
    Ref<GameObject> go = GameObject::Create("Layered");
    go->SetLayer(31);
    EXPECT_EQ(go->layer(), 31);
    go->SetLayer(0);
    EXPECT_EQ(go->layer(), 0);
    // -1 and 32 lie just outside the range. 256 would turn into a valid 0 if it were cut to eight
    // bits before the check.
    for (int bad : {-1, 32, 256, 1000}) {
        // A known layer and an empty error list, so that what is checked below comes from the
        // refused call alone.
        go->SetLayer(8);
        errors.clear();
        go->SetLayer(bad);
        EXPECT_EQ(go->layer(), 8) << bad;
        ASSERT_EQ(errors.size(), 1u) << bad;
        EXPECT_EQ(errors[0], "SetLayer: " + std::to_string(bad) + " is not a layer (0 to 31); 'Layered' stays on layer 8");
    }
}

}  // namespace
}  // namespace coretest
