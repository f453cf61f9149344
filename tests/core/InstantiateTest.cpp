// Instantiate: a copy of a hierarchy with its components and reflected fields, references inside
// it remapped to the copy, joining the world at once.
#include "CoreTestSupport.h"

namespace coretest {
namespace {

using V = std::vector<std::string>;

class InstantiateTest : public CoreTest {
protected:
    // A template "Bomb" with a child "Fuse", referring to each other and to the live "World".
    void SetUp() override {
        CoreTest::SetUp();
        SceneBuild live;
        // A live object outside the template, which the references and calls of the template can
        // point at.
        world = &live.Rec(live.Add("World"), "W");
        live.Attach();

        // Built apart from the world and handed over to KeepTemplates at the end of SetUp. The
        // pointers `b` and `f` are used by the tests afterwards, so they must stay valid through
        // that move.
        Detached d;
        GameObject& bomb = d.Add("Bomb");
        bomb.SetTag("Bomb");
        GameObject& fuse = d.Add("Fuse");
        fuse.transform().SetParent(&bomb.transform(), false);
        fuse.transform().SetLocalPosition({0, 1, 0});
        GameObject& spare = d.Add("Spare");
        spare.transform().SetParent(&bomb.transform(), false);
        // Present in the hierarchy to show that an inactive child is copied but gets no callbacks.
        spare.SetActive(false);
        spare.AddComponent<Recorder>()->label = "S";
        b = bomb.AddComponent<Recorder>().get();
        f = fuse.AddComponent<Recorder>().get();
        // A second recorder on the same object. It is added after F, so GetComponent on a copied
        // Fuse answers F and not this one.
        Recorder* off = fuse.AddComponent<Recorder>().get();
        off->label = "Off";
        off->SetEnabled(false);
        b->label = "B";
        f->label = "F";
        // The references cover three directions: from root to child, from child to root, and out
        // of the template to the live recorder. Only the last must come through a copy unchanged.
        b->Target = fuse;
        b->Other = f;
        b->Targets = {world, f};
        b->count = 7;
        b->speed = 2.5f;
        // One call inside the template, one outside and one empty entry, so that remapping is
        // tested for all three.
        b->onFire.calls = {{Ref<Component>(f), "Tick"}, {Ref<Component>(world), "Tick"}, {}};
        f->Other = b;
        f->Target = bomb;
        World::Current().KeepTemplates(std::move(d));
        // Drops the Awake and OnEnable of the live recorder, which has not seen a frame yet and so
        // has its Start still to come.
        TakeLog();
    }
    Recorder* world = nullptr;
    Recorder* b = nullptr;  // on the template
    Recorder* f = nullptr;
};

TEST_F(InstantiateTest, CopiesFieldsAndRemapsReferencesInsideTheCopy) {
    Ref<GameObject> clone = Instantiate(b->gameObject(), {5, 0, 0}, Euler(0, 90, 0));
    ASSERT_TRUE(clone);
    ASSERT_NE(clone.get(), &b->gameObject());
    Ref<Recorder> cb = clone->GetComponent<Recorder>();
    Transform* fuse = clone->transform().Find("Fuse");
    ASSERT_TRUE(cb && fuse);
    Ref<Recorder> cf = fuse->gameObject().GetComponent<Recorder>();

    EXPECT_EQ(cb->label, "B");
    EXPECT_EQ(cb->count, 7);
    EXPECT_FLOAT_EQ(cb->speed, 2.5f);
    EXPECT_EQ(cb->Target.get(), &fuse->gameObject());
    // The field pointed at F of the template, and in the copy it must point at the F that was
    // copied along with it.
    EXPECT_EQ(cb->Other.get(), cf.get());
    ASSERT_EQ(cb->Targets.size(), 2u);
    EXPECT_EQ(cb->Targets[0].get(), world) << "a reference outside the copy is kept";
    EXPECT_EQ(cb->Targets[1].get(), cf.get());
    EXPECT_EQ(cf->Other.get(), cb.get());
    EXPECT_EQ(cf->Target.get(), clone.get());
    EXPECT_EQ(clone->tag(), "Bomb");

    // Scene-bound calls are remapped like references; the empty entry stays empty.
    ASSERT_EQ(cb->onFire.calls.size(), 3u);
    EXPECT_EQ(cb->onFire.calls[0].target.get(), cf.get());
    EXPECT_EQ(cb->onFire.calls[1].target.get(), world);
    EXPECT_FALSE(cb->onFire.calls[2].target);
    // Tick runs on the copied F and on the live recorder, one count each. The template's F stays
    // at 0, which proves that the call no longer reaches it, and the empty entry does no harm.
    cb->onFire.Invoke();
    EXPECT_EQ(cf->count, 1);
    EXPECT_EQ(f->count, 0);
    EXPECT_EQ(world->count, 1);

    // The template itself stays as it was.
    EXPECT_EQ(b->Target.get(), &f->gameObject());
    EXPECT_EQ(b->onFire.calls[0].target.get(), f);
}

TEST_F(InstantiateTest, CopyJoinsTheWorldAtOnceAndStartsInTheNextFrame) {
    Ref<GameObject> clone = Instantiate(b->gameObject(), {5, 0, 0}, Euler(0, 90, 0));
    // The disabled component is awoken only; the inactive child gets nothing.
    EXPECT_EQ(TakeLog(), (V{"B:Awake", "B:OnEnable", "F:Awake", "F:OnEnable", "Off:Awake"}));
    EXPECT_TRUE(clone->activeInHierarchy());
    EXPECT_FALSE(clone->transform().Find("Spare")->gameObject().activeInHierarchy());
    EXPECT_EQ(GameObject::FindWithTag("Bomb").get(), clone.get()) << "templates are never found";

    // W starts here as well, since SetUp ran no frame. At 0.01 s the frame is too short for a
    // fixed step, so no FixedUpdate is expected.
    Frames(1, 0.01f);
    EXPECT_EQ(TakeLog(), (V{"W:Start", "B:Start", "F:Start", "W:Update", "B:Update", "F:Update", "W:LateUpdate",
                            "B:LateUpdate", "F:LateUpdate", "W:OnGUI", "B:OnGUI", "F:OnGUI"}));
}

TEST_F(InstantiateTest, PoseAndParent) {
    Ref<GameObject> holder = GameObject::Create("Holder");
    // The offset and the scale of 2 make a local pose and a world pose give different results
    // below.
    holder->transform().SetPosition({0, 0, 10});
    holder->transform().SetLocalScale({2, 2, 2});

    Ref<GameObject> atRoot = Instantiate(b->gameObject(), {5, 0, 0}, Euler(0, 90, 0));
    EXPECT_EQ(atRoot->transform().parent(), nullptr);
    EXPECT_NEAR(Distance(atRoot->transform().position(), {5, 0, 0}), 0, 1e-5);
    EXPECT_NEAR(atRoot->transform().eulerAngles().y, 90, 1e-3);
    // The child keeps its local pose: one up, turned with its parent.
    EXPECT_NEAR(Distance(atRoot->transform().Find("Fuse")->position(), {5, 1, 0}), 0, 1e-5);

    // The pose is in world space even with a parent given, so the copy lands at (1, 0, 10). Its
    // child is one unit up in local space, which the holder's scale doubles, and ends at (1, 2,
    // 10).
    Ref<GameObject> held = Instantiate(b->gameObject(), {1, 0, 10}, identity, &holder->transform());
    EXPECT_EQ(held->transform().parent(), &holder->transform());
    EXPECT_NEAR(Distance(held->transform().position(), {1, 0, 10}), 0, 1e-5);
    EXPECT_NEAR(Distance(held->transform().Find("Fuse")->position(), {1, 2, 10}), 0, 1e-5);
    EXPECT_EQ(holder->transform().childCount(), 1);

    // The component form answers the copy's component of that type.
    Ref<Recorder> copy = Instantiate(*f, {0, 0, 0}, identity);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), f);
    EXPECT_EQ(copy->label, "F");
    EXPECT_EQ(copy->Other.get(), b) << "the template root is outside this copy";
}

TEST_F(InstantiateTest, CopyOfALiveObject) {
    Ref<GameObject> first = Instantiate(b->gameObject(), {3, 0, 0}, identity);
    Ref<Recorder> firstB = first->GetComponent<Recorder>();
    // Differs from the 7 in the template, so the check below shows that the values come from the
    // live object as it is now.
    firstB->count = 11;
    // Forgets the callbacks of the first copy, so that the single B:Awake counted later belongs to
    // the second.
    TakeLog();
    Ref<GameObject> second = Instantiate(*first);
    Ref<Recorder> secondB = second->GetComponent<Recorder>();
    EXPECT_EQ(secondB->count, 11);
    // No pose was given, so the copy takes the place of its source.
    EXPECT_NEAR(Distance(second->transform().position(), {3, 0, 0}), 0, 1e-5);
    EXPECT_EQ(secondB->Target.get(), &second->transform().Find("Fuse")->gameObject());
    EXPECT_EQ(CountOf(TakeLog(), "B:Awake"), 1u);
    // The two copies count; the template with the same tag does not.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Bomb").size(), 2u);
}

}  // namespace
}  // namespace coretest
