// Tweens and the objects they touch: destroyed targets and owners, and faults in game code.
#include "TweenTestSupport.h"

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

#include <stdexcept>

namespace tweentest {
namespace {

using LifetimeTest = TweenTest;

TEST_F(LifetimeTest, TweenOfADestroyedObjectIsDroppedQuietly) {
    Ref<GameObject> go = GameObject::Create("Blink");
    Image& image = *go->AddComponent<Image>();
    Transform& transform = go->transform();
    int calls = 0;
    const Tween fade = Tweens::Fade(image, 0, 1)
                           .SetLoops(-1, LoopType::Yoyo)
                           .OnStepComplete([&] { ++calls; })
                           .OnKill([&] { ++calls; });
    const Tween punch = Tweens::PunchLocalPosition(transform, Vector3(1, 0, 0), 0.2f).OnComplete([&] { ++calls; });
    Frames(3);
    Destroy(*go);
    Frames(1);  // destroyed at the end of this frame
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(punch.IsActive());
    fade.Rewind();
    punch.Complete();
    Frames(60);
    EXPECT_EQ(calls, 0) << "no callbacks for a tween whose target is gone";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_TRUE(errors.empty());
}

// A callback that belongs to a component is skipped once that component is gone, while the tween
// (whose target lives on) keeps running.
TEST_F(LifetimeTest, CallbacksOfADestroyedOwnerAreSkipped) {
    Ref<GameObject> owner = GameObject::Create("Effect");
    Image& owned = *owner->AddComponent<Image>();
    Image& image = *GameObject::Create("Picture")->AddComponent<Image>();
    int steps = 0;
    const Tween t = Tweens::Fade(image, 0, 0.1f).SetLoops(-1, LoopType::Yoyo).OnStepComplete(owned, [&] { ++steps; });
    Frames(7);
    EXPECT_EQ(steps, 1);
    Destroy(*owner);
    Frames(30);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(errors.empty());
}

TEST_F(LifetimeTest, FaultsInGameCodeAreOneErrorLineEach) {
    Ref<GameObject> go = GameObject::Create("Holder");
    Image& owner = *go->AddComponent<Image>();
    // A throwing callback is logged, naming its owner, and the tween goes on.
    float value = 0;
    int steps = 0;
    const Tween looping = Linear(value, 0.1f).SetLoops(3).OnStepComplete(owner, [&] {
        ++steps;
        throw std::runtime_error("boom");
    });
    Frames(20);
    EXPECT_EQ(steps, 3);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("'Holder'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("OnStepComplete"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("boom"), std::string::npos) << errors[0];
    EXPECT_EQ(value, 1.f);
    EXPECT_FALSE(looping.IsActive());
    errors.clear();

    // A setter that fails (here through an empty reference) drops its tween after one line.
    Ref<Image> missing;
    const Tween broken = Tweens::To([] { return 0.f; }, [missing](float a) { missing->color.a = a; }, 1.f, 1);
    Frames(5);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(broken.IsActive());
    errors.clear();

    // Misuse when making a tween.
    EXPECT_FALSE(Tweens::To(std::function<float()>(), [](float) {}, 1.f, 1).IsActive());
    float v = 0;
    const Tween negative = Linear(v, -1);
    EXPECT_EQ(errors.size(), 2u);
    Frames(1);
    EXPECT_EQ(v, 1.f) << "a negative duration counts as 0";
    EXPECT_FALSE(negative.IsActive());
}

}  // namespace
}  // namespace tweentest
