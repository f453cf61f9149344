// Finding objects by tag, name, path and type.
#include "CoreTestSupport.h"

namespace coretest {
namespace {

using FindTest = CoreTest;

// Plain pointers let a test compare both the identity and the order of the objects found.
std::vector<GameObject*> Raw(const std::vector<Ref<GameObject>>& refs) {
    std::vector<GameObject*> out;
    for (const auto& r : refs) out.push_back(r.get());
    return out;
}

// Q is inactive itself, while R is active but has an inactive parent. Both must stay out of the
// results until the whole chain above them is active.
TEST_F(FindTest, TagsSeeOnlyActiveObjects) {
    SceneBuild s;
    GameObject& p = s.Add("P");
    p.SetTag("Player");
    GameObject& q = s.Add("Q");
    q.SetTag("Player");
    q.SetActive(false);
    GameObject& hidden = s.Add("Hidden");
    hidden.SetActive(false);
    GameObject& r = s.Add("R", &hidden);
    r.SetTag("Player");
    s.Attach();

    EXPECT_EQ(GameObject::FindWithTag("Player").get(), &p);
    EXPECT_EQ(Raw(GameObject::FindGameObjectsWithTag("Player")), std::vector<GameObject*>{&p});
    EXPECT_FALSE(GameObject::FindWithTag("Nobody"));
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Nobody").empty());

    // Changing the tag of a live object must take it out of the old tag's results and put it into
    // the new one's.
    p.SetTag("Enemy");
    EXPECT_FALSE(GameObject::FindWithTag("Player"));
    EXPECT_EQ(GameObject::FindWithTag("Enemy").get(), &p);
    EXPECT_TRUE(p.CompareTag("Enemy"));

    q.SetActive(true);
    hidden.SetActive(true);
    // P is an Enemy by now, so only Q and R are left, in the order in which they were added.
    EXPECT_EQ(Raw(GameObject::FindGameObjectsWithTag("Player")), (std::vector<GameObject*>{&q, &r}));

    Destroy(q);
    // Destroy does its work by the end of a frame, so one has to pass before the lookup.
    Frames(1);
    EXPECT_EQ(GameObject::FindWithTag("Player").get(), &r);
    EXPECT_EQ(GameObject::Create("New")->tag(), "Untagged");
}

TEST_F(FindTest, ByNameAndPathActiveOnly) {
    SceneBuild s;
    GameObject& body = s.Add("Body");
    GameObject& arm = s.Add("Arm", &body);
    GameObject& hand = s.Add("Hand", &arm);
    // Hidden behind the first Hand until Arm is switched off, when it becomes the first active
    // match.
    GameObject& twin = s.Add("Hand");  // a later root of the same name
    s.Attach();

    EXPECT_EQ(GameObject::Find("Hand").get(), &hand) << "the first in scene order";
    EXPECT_EQ(GameObject::Find("Body/Arm/Hand").get(), &hand);
    EXPECT_EQ(GameObject::Find("Body/Arm").get(), &arm);
    EXPECT_FALSE(GameObject::Find("Arm/Hand")) << "a path starts at a root";
    EXPECT_FALSE(GameObject::Find("Body/Hand"));

    // Switching off Arm takes Hand out of the search as well, although Hand itself stays active.
    // The plain name then falls through to the root twin, and the full path finds nothing.
    arm.SetActive(false);
    EXPECT_EQ(GameObject::Find("Hand").get(), &twin);
    EXPECT_FALSE(GameObject::Find("Body/Arm/Hand"));
    EXPECT_FALSE(GameObject::Find("Arm"));
    // Transform::Find sees inactive children.
    EXPECT_EQ(body.transform().Find("Arm/Hand"), &hand.transform());
    // This search starts below Body, so its paths are relative and do not name Body.
    EXPECT_EQ(body.transform().Find("Arm"), &arm.transform());
    EXPECT_EQ(body.transform().Find("Hand"), nullptr) << "only direct children by a plain name";
}

TEST_F(FindTest, ObjectsOfTypeOnActiveObjectsInCreationOrder) {
    SceneBuild s;
    Recorder& a = s.Rec(s.Add("A"));
    GameObject& off = s.Add("Off");
    off.SetActive(false);
    // This recorder must not be found because its object is inactive. The next one is disabled on
    // an active object and must be.
    s.Rec(off);
    Recorder& disabled = s.Rec(s.Add("D"));
    disabled.SetEnabled(false);
    s.Attach();
    // Created straight in the world after the scene was attached, so it comes last in creation
    // order.
    Ref<Recorder> later = GameObject::Create("L")->AddComponent<Recorder>();

    auto found = FindObjectsOfType<Recorder>();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].get(), &a);
    EXPECT_EQ(found[1].get(), &disabled) << "a disabled component on an active object is found";
    EXPECT_EQ(found[2].get(), later.get());
    EXPECT_EQ(FindObjectOfType<Recorder>().get(), &a);
    // The transforms of A, D and L count; the one of the inactive Off does not.
    EXPECT_EQ(FindObjectsOfType<Transform>().size(), 3u);

    Destroy(a);
    Frames(1);
    // With A gone, the disabled recorder is the oldest one left.
    EXPECT_EQ(FindObjectOfType<Recorder>().get(), &disabled);
}

}  // namespace
}  // namespace coretest
