/*
 * Checks the two simpler players: Animation, which plays named clips of one shared length, and
 * PlayableDirector, which runs a timeline clock. The tests step frames of 0.1 s and read the play
 * state and time after each call or stretch of frames. Trace lines confirm which plays took
 * effect.
 */
#include "AnimationTestSupport.h"

#include "platform/animation/Animation.h"
#include "platform/animation/PlayableDirector.h"

namespace animation_test {
namespace {

using PlaybackTest = AnimationTest;

TEST_F(PlaybackTest, LegacyClipsPlayForTheirLengthOrUntilStopped) {
    Ref<GameObject> bull = GameObject::Create("Bull");
    Ref<Animation> anim = bull->AddComponent<Animation>();
    anim->clips = {"idle", "krak_effect"};
    anim->length = 0.5f;

    anim->Play("krak_effect");
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_TRUE(anim->IsPlaying("krak_effect"));
    EXPECT_FALSE(anim->IsPlaying("idle"));
    // Four frames are 0.4 s, inside the 0.5 s length; two more make 0.6 s and end the clip, while
    // clip() keeps its name.
    Frames(4);
    EXPECT_TRUE(anim->isPlaying());
    Frames(2);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->clip(), "krak_effect");

    anim->loop = true;
    anim->Play();  // the first clip
    // 2 s is four clip lengths, so only looping can keep it playing.
    Frames(20);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(Traced(TraceKind::Animation), (std::vector<std::string>{"Bull plays krak_effect", "Bull plays idle"}));

    // A name that is not in clips writes one error line and starts nothing.
    anim->Play("jump");
    EXPECT_EQ(Traced(TraceKind::Error).size(), 1u);
    EXPECT_FALSE(anim->isPlaying());

    // Nothing plays on an inactive object; disabling stops the clip.
    bull->SetActive(false);
    anim->Play("idle");
    EXPECT_FALSE(anim->isPlaying());
    bull->SetActive(true);
    anim->Play("idle");
    anim->SetEnabled(false);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(PlaybackTest, TimelineTimeRunsWhilePlayingAndStopsHoldsOrLoopsAtTheEnd) {
    struct Case {
        DirectorWrapMode mode;
        PlayState stateAfter;
        float timeAfter;  // after 2.5 s of a 2 s timeline
    };
    // 2.5 s of a 2 s timeline: None pauses and rewinds to 0, Hold stays playing at 2, and Loop
    // wraps to 2.5 - 2 = 0.5.
    for (const Case& c : {Case{DirectorWrapMode::None, PlayState::Paused, 0}, Case{DirectorWrapMode::Hold, PlayState::Playing, 2},
                          Case{DirectorWrapMode::Loop, PlayState::Playing, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Ref<GameObject> go = GameObject::Create("Cutscene");
        Ref<PlayableDirector> director = go->AddComponent<PlayableDirector>();  // plays on awake
        // The director is already playing when its length and wrap mode are set, so both have to
        // take effect on a running timeline.
        director->duration = 2;
        director->extrapolationMode = c.mode;
        EXPECT_EQ(director->state(), PlayState::Playing);
        Frames(25);
        EXPECT_EQ(director->state(), c.stateAfter);
        EXPECT_NEAR(director->time(), c.timeAfter, 1e-3f);
    }
}

TEST_F(PlaybackTest, TimelinePauseHoldsStopRewindsAndSetTimeJumps) {
    Ref<GameObject> go = GameObject::Create("Cutscene");
    Ref<PlayableDirector> director = go->AddComponent<PlayableDirector>();
    director->duration = 30;
    Frames(10);
    EXPECT_NEAR(director->time(), 1, 1e-3f);
    director->Pause();
    Frames(10);
    EXPECT_NEAR(director->time(), 1, 1e-3f);
    // Setting the time while paused moves the point from which Play goes on: 23.68227 plus five
    // frames of 0.1 s is 24.18227.
    director->SetTime(23.68227f);
    director->Play();
    Frames(5);
    EXPECT_NEAR(director->time(), 24.18227f, 1e-3f);
    director->Stop();
    EXPECT_EQ(director->time(), 0.f);
    EXPECT_EQ(director->state(), PlayState::Paused);

    // Deactivating the object ends the cut-scene; on activation it plays from the start again.
    director->Play();
    Frames(2);
    go->SetActive(false);
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(director->time(), 0.f);
    // Play on an inactive object starts nothing.
    director->Play();
    EXPECT_EQ(director->state(), PlayState::Paused);
    go->SetActive(true);
    EXPECT_EQ(director->state(), PlayState::Playing);
    // One line for each start: on awake, after Pause, after Stop and on activation. The refused
    // Play adds none.
    EXPECT_EQ(Traced(TraceKind::Animation).size(), 4u);
}

}  // namespace
}  // namespace animation_test
