// Resources::Load: read once per run, kept as a template, instantiated with internal references
// remapped to the copy.
#include "tests/scene/SceneTestUtil.h"

namespace scene_test {
namespace {

// Bomb and Fuse point at each other: the root's fields and its onHit call name "@fuse", and Fuse's
// Buddy names "@bomb". A copy is right only if references in both directions are remapped,
// including the one held inside the event.
constexpr const char* kBomb = R"({
  "id": "bomb", "name": "Bomb",
  "assets": {"materials": {"Paint": {"color": [1, 0, 0]}}},
  "components": [{"type": "Probe", "target": "@fuse", "buddy": "@fuse", "onHit": ["@fuse:Buddy.Hit"],
                  "material": "$Paint"}],
  "children": [{"id": "fuse", "name": "Fuse", "components": [{"type": "Buddy", "probe": "@bomb"}]}]
})";

TEST_F(SceneTest, LoadReadsOnceKeepsATemplateAndInstantiateRemapsInsideReferences) {
    content.Resource("Bomb", kBomb);
    Open({});
    Ref<GameObject> bomb = Resources::Load("Bomb");
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(bomb->isTemplate());
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(GameObject::Find("Bomb"));
    EXPECT_EQ(SceneManager::FindById("bomb"), nullptr);
    EXPECT_EQ(bomb->GetComponent<Probe>()->material->name, "Paint");

    // The file is replaced while the template is held, so a second read would show up as the name
    // "Changed".
    content.Resource("Bomb", R"({"name": "Changed"})");
    EXPECT_EQ(Resources::Load("Bomb").get(), bomb.get());  // read once per run

    Ref<GameObject> copy = Instantiate(*bomb, Vector3(0, 5, 0), identity);
    ASSERT_TRUE(copy);
    // These are the first lifecycle calls of the test: loading recorded nothing, and Fuse adds no
    // lines because only Probe records.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake Bomb", "OnEnable Bomb"}));
    Transform* fuse = copy->transform().Find("Fuse");
    ASSERT_NE(fuse, nullptr);
    auto probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->target.get(), &fuse->gameObject());
    EXPECT_EQ(probe->buddy.get(), fuse->gameObject().GetComponent<Buddy>().get());
    EXPECT_EQ(fuse->gameObject().GetComponent<Buddy>()->probe.get(), probe.get());
    probe->onHit.Invoke();
    EXPECT_EQ(fuse->gameObject().GetComponent<Buddy>()->hits, 1);
    // The template's count is still 0, so the copied event aims at the copy's Buddy and not at the
    // one it was cloned from.
    EXPECT_EQ(bomb->transform().Find("Fuse")->gameObject().GetComponent<Buddy>()->hits, 0);
    EXPECT_EQ(probe->material.get(), bomb->GetComponent<Probe>()->material.get());  // assets are shared

    // Ending the run empties the Ref to the template, and the next Load reads the file again,
    // which now holds "Changed".
    World::Current().BeginRun();  // ends this run first
    EXPECT_FALSE(bomb);
    Ref<GameObject> again = Resources::Load("Bomb");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, "Changed");
}

TEST_F(SceneTest, AMissingOrBadResourceIsAnEmptyRefAndOneErrorLine) {
    // Both files are well-formed JSON. "Bad" fails on a field and "List" on its outermost shape,
    // so their errors start with the file's path, while "Nope" has no file and is reported under
    // the call's name.
    content.Resource("Bad", R"({"name": "Bad", "components": [{"type": "Probe", "count": "x"}]})");
    content.Resource("List", "[]");
    Open({});
    TraceCapture trace;
    EXPECT_FALSE(Resources::Load("Nope"));
    EXPECT_FALSE(Resources::Load("Bad"));
    EXPECT_FALSE(Resources::Load("List"));
    EXPECT_EQ(trace.Of(TraceKind::Error),
              (std::vector<std::string>{"Resources.Load: no resource named \"Nope\"",
                                        "resources/Bad.json: Bad: Probe.count: expected an integer, found the text \"x\"",
                                        "resources/List.json: expected one object, found an array of 0"}));
}

}  // namespace
}  // namespace scene_test
