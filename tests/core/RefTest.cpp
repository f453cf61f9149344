// Ref<T>: empty once its target is destroyed, equality, casts.
#include "CoreTestSupport.h"

namespace coretest {
namespace {

using RefTest = CoreTest;

TEST_F(RefTest, ReadsEmptyFromTheEndOfTheFrameThatDestroysItsTarget) {
    SceneBuild s;
    GameObject& go = s.Add("O");
    Recorder& rec = s.Rec(go);
    s.Attach();
    Ref<GameObject> object(go);
    Ref<Recorder> component(rec);
    Ref<Transform> transform(go.transform());
    const Ref<GameObject> copy = object;

    bool aliveAfterDestroy = false;
    rec.on["Update"] = [&](Recorder& self) {
        Destroy(self.gameObject());
        aliveAfterDestroy = object && component && transform;
    };
    Frames(1);
    EXPECT_TRUE(aliveAfterDestroy);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(object == nullptr);
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_THROW(object->SetActive(true), MissingReferenceError);
    EXPECT_THROW(*component, MissingReferenceError);
    Destroy(object);  // destroying an empty Ref is ignored
    Frames(1);
    EXPECT_TRUE(errors.empty());
}

// An object's handle lives as long as the references to it: one made after every earlier one went
// away, and the copies of it, read empty once the object is destroyed, and outlive it safely.
TEST_F(RefTest, ReferencesMadeAgainAfterAllWentAwayStillReadEmptyOnDestroy) {
    Ref<GameObject> go = GameObject::Create("O");
    go->AddComponent<Recorder>();  // its Ref dropped at once
    Ref<Recorder> again = go->GetComponent<Recorder>();
    again.Reset();
    again = go->GetComponent<Recorder>();
    std::vector<Ref<Recorder>> copies(100, again);
    Ref<Component> widened = again;
    Destroy(go);
    Frames(1);
    EXPECT_FALSE(again);
    EXPECT_FALSE(widened);
    for (const Ref<Recorder>& copy : copies) EXPECT_FALSE(copy);
    copies.clear();
    Ref<Recorder> last = again;
    again.Reset();
    EXPECT_FALSE(last);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RefTest, EqualityAndCasts) {
    Ref<GameObject> a = GameObject::Create("A");
    Ref<GameObject> b = GameObject::Create("B");
    Ref<Recorder> rec = a->AddComponent<Recorder>();
    EXPECT_TRUE(a == Ref<GameObject>(*a));
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(Ref<GameObject>() == Ref<GameObject>(nullptr));

    Ref<Component> asComponent = rec;
    EXPECT_TRUE(static_cast<const RefBase&>(asComponent) == rec);
    EXPECT_EQ(asComponent.As<Recorder>().get(), rec.get());
    EXPECT_FALSE(asComponent.As<Transform>());
    EXPECT_FALSE(Ref<Component>().As<Recorder>());
    EXPECT_EQ(Ref<Component>(a->transform()).As<Transform>().get(), &a->transform());

    // Two Refs whose targets are gone compare equal, as both read empty.
    Destroy(a);
    Destroy(b);
    Frames(1);
    EXPECT_TRUE(a == b);
}

}  // namespace
}  // namespace coretest
