// The blink and punch effects: play, the two stops, play during a soft stop, disable and enable.
#include "FrameworkTestSupport.h"

#include "game/framework/ColorBlinkEffect.h"
#include "game/framework/PunchPositionEffect.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace frameworktest {
namespace {

using namespace Additions::TweenEffects;

// Drives a blink of an image's alpha and a punch of an object's local position frame by frame,
// checking the visible value together with the state of the Tween handle that Play returns.
// BlinkTest builds one image with a looping yoyo blink, and its tests compare handles to tell a
// kept tween from a new one. PunchTest adds nothing to its base, so its test builds the object and
// sets the time scale itself.
class BlinkTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GameObject& go = NewObject("Blink");
        image = go.AddComponent<Image>().get();
        blink = go.AddComponent<ColorBlinkEffect>().get();
        blink->image = image;
        blink->_settings._duration = 0.5f;  // a fade of 0.25 s each way
        blink->_settings.defaultTweenSettings = {true, LoopType::Yoyo};
    }
    float alpha() const { return image->color.a; }
    Image* image = nullptr;
    ColorBlinkEffect* blink = nullptr;
};

TEST_F(BlinkTest, PlayWhilePlayingKeepsTheRunningTween) {
    const Tween first = blink->Play();
    Step(5);
    EXPECT_LT(alpha(), 1.f);
    // An equal handle would not rule out the same tween starting over, so the alpha is saved as
    // well: a restart would lift it back above this value.
    const float before = alpha();
    EXPECT_EQ(blink->Play(), first);
    Step(1);
    EXPECT_LT(alpha(), before) << "not restarted from full opacity";
}

TEST_F(BlinkTest, ImmediateStopRewindsAtOnce) {
    const Tween t = blink->Play();
    Step(5);
    blink->Stop(true);
    EXPECT_EQ(alpha(), 1.f);
    EXPECT_TRUE(t.IsActive()) << "rewound, not killed";
    EXPECT_FALSE(t.IsPlaying());
    // The rewound tween is still alive, so more frames pass to show that it does not resume.
    Step(30);
    EXPECT_EQ(alpha(), 1.f);
}

TEST_F(BlinkTest, SoftStopFinishesTheCycleThenSnapsBack) {
    const Tween t = blink->Play();
    Step(5);
    blink->Stop(false);
    EXPECT_TRUE(blink->_isWaitingForKill);
    const float at = alpha();
    Step(3);
    EXPECT_LT(alpha(), at) << "the fade goes on to the end of its cycle";
    Step(12);  // past the end of the first fade
    // Full opacity here comes from the rewind at the end of the fade down, not from a fade back
    // up.
    EXPECT_EQ(alpha(), 1.f);
    EXPECT_FALSE(t.IsPlaying());
    Step(30);
    EXPECT_EQ(alpha(), 1.f);
}

TEST_F(BlinkTest, PlayDuringASoftStopKeepsLooping) {
    const Tween t = blink->Play();
    Step(5);
    blink->Stop(false);
    // Play withdraws the pending stop, so the same tween turns back up at the end of the fade.
    EXPECT_EQ(blink->Play(), t);
    EXPECT_FALSE(blink->_isWaitingForKill);
    Step(12);  // past the end of the first fade, into the way back
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_GT(alpha(), 0.f);
    EXPECT_LT(alpha(), 1.f);
}

TEST_F(BlinkTest, DisableRewindsAndEnablePlaysAFreshTween) {
    blink->_playOnAwake = true;
    // The flag is set after the component was added, so a switch off and on lets OnEnable see it.
    // The next Play finds that tween running and returns its handle.
    blink->SetEnabled(false);
    blink->SetEnabled(true);  // OnEnable: plays
    const Tween first = blink->Play();
    Step(5);
    blink->SetEnabled(false);
    EXPECT_EQ(alpha(), 1.f);
    EXPECT_FALSE(first.IsPlaying());
    blink->SetEnabled(true);
    const Tween second = blink->Play();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second.IsPlaying());
}

class PunchTest : public FrameworkTest {};

TEST_F(PunchTest, PunchWithItsSettingsAndIgnoringTheTimeScale) {
    GameObject& go = NewObject("Prop", Vector3(1, 2, 3));
    auto& punch = *go.AddComponent<PunchPositionEffect>();
    punch._settings._punch = Vector3(0, 0, 2);
    punch._settings._duration = 0.4f;
    punch._settings.ignoreTimescale = true;
    Time::timeScale = 0;
    const Tween t = punch.Play();
    Step(5);
    EXPECT_GT(go.transform().localPosition().z, 3.f) << "moves in real time with the game stopped";
    // The punch vector is zero on x, so that axis must not move at all.
    EXPECT_EQ(go.transform().localPosition().x, 1.f);
    Step(20);
    EXPECT_FALSE(t.IsActive()) << "one play, then done";
    EXPECT_NEAR(go.transform().localPosition().z, 3.f, 1e-4f);

    // Scaled time: the same punch stands still while the game is stopped.
    punch._settings.ignoreTimescale = false;
    punch.Play();
    Step(5);
    EXPECT_EQ(go.transform().localPosition().z, 3.f);
    Time::timeScale = 1;
}

}  // namespace
}  // namespace frameworktest
