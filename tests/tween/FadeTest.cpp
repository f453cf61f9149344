// Opacity fades of images and groups: timing, curve, and what they leave alone.
#include "TweenTestSupport.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace tweentest {
namespace {

using FadeTest = TweenTest;

// Starts a fade of its group from its first Update, as game components do.
class FadeOnUpdate : public Component {
public:
    Tween fade;
    float startedAt = -1;

protected:
    void Update() override {
        if (startedAt >= 0) return;
        startedAt = Time::time;
        fade = Tweens::Fade(*GetComponent<CanvasGroup>(), 0, 0.5f);
    }
};

TEST_F(FadeTest, ImageFadeFollowsOutSineAndLandsOnItsEndAtItsDuration) {
    Image& image = *GameObject::Create("Blink")->AddComponent<Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1};
    const Tween fade = Tweens::Fade(image, 0.2f, 1).SetEase(Ease::OutSine);
    Frames(15);  // 0.25 s
    EXPECT_NEAR(image.color.a, 1 - 0.8f * std::sin(0.25f * 1.5707964f), 1e-4f);
    Frames(15);  // 0.5 s
    EXPECT_NEAR(image.color.a, 1 - 0.8f * std::sqrt(0.5f), 1e-4f);
    Frames(29);
    EXPECT_GT(image.color.a, 0.2f);
    EXPECT_TRUE(fade.IsPlaying());
    Frames(1);  // 60 frames: 1 s
    EXPECT_EQ(image.color.a, 0.2f) << "the end value exactly";
    EXPECT_FALSE(fade.IsActive()) << "completed tweens are killed by default";
    EXPECT_EQ(image.color.r, 0.2f);
    EXPECT_EQ(image.color.g, 0.4f);
    EXPECT_EQ(image.color.b, 0.6f);
    Frames(10);
    EXPECT_EQ(image.color.a, 0.2f);
    EXPECT_TRUE(errors.empty());
}

// The death screen's fade: a group fades in with the defaults and keeps going while its object is
// switched off.
TEST_F(FadeTest, GroupFadeWithDefaultsRunsOnWhileItsObjectIsInactive) {
    Ref<GameObject> screen = GameObject::Create("DeathScreen");
    CanvasGroup& group = *screen->AddComponent<CanvasGroup>();
    group.alpha = 0;
    const Tween fade = Tweens::Fade(group, 1, 2);
    Frames(60);
    EXPECT_NEAR(group.alpha, 0.75f, 1e-4f) << "OutQuad, the default ease, at half time";
    screen->SetActive(false);
    Frames(59);
    EXPECT_TRUE(fade.IsPlaying());
    Frames(1);
    EXPECT_EQ(group.alpha, 1.f);
    EXPECT_FALSE(fade.IsActive());
}

// A tween made during a frame counts its time from that frame, so it ends one duration later.
TEST_F(FadeTest, FadeMadeInUpdateEndsOneDurationLater) {
    Ref<GameObject> go = GameObject::Create("Panel");
    CanvasGroup& group = *go->AddComponent<CanvasGroup>();
    FadeOnUpdate& starter = *go->AddComponent<FadeOnUpdate>();
    Frames(3);  // made in the first, run in the next two
    ASSERT_TRUE(starter.fade.IsPlaying());
    Frames(27);
    EXPECT_GT(group.alpha, 0.f);
    Frames(1);
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_NEAR(Time::time - starter.startedAt, 0.5f, 1e-4f);
    EXPECT_FALSE(starter.fade.IsActive());
}

// The start value is read when the tween first runs, so a value set right after making the fade,
// in the same frame, is where it starts from.
TEST_F(FadeTest, StartsFromTheValueAtItsFirstStep) {
    CanvasGroup& group = *GameObject::Create("G")->AddComponent<CanvasGroup>();
    Tweens::Fade(group, 1, 1).SetEase(Ease::Linear);
    group.alpha = 0;
    Frames(30);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace tweentest
