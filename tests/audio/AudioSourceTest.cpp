/*
 * Checks how an audio source starts, times and ends its sounds by stepping a world in fixed frames
 * of a hundredth of a second. Each test begins with one source, speaker, that holds a half-second
 * clip, and acts on it through direct calls, enabling or a loaded scene. Results are read from the
 * source's own state and from trace lists, where started sounds, log messages and errors appear as
 * text. Sounds end as frames run, so a test must advance the world before it can expect silence.
 */
#include "platform/core/FieldPath.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "tests/support/AudioSupport.h"
#include "tests/support/EngineTest.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/SceneFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {
namespace {

using namespace engine;
using testsupport::Clip;

constexpr float kDt = 0.01f;

class AudioSourceTest : public testsupport::EngineTest {
protected:
    AudioSourceTest()
        : EngineTest(
              {.registrations = {RegisterCoreTypes, RegisterAudioTypes}, .keepEveryKind = true, .frameTime = kDt}) {}
    // The base set-up runs first, because the clip and the object made here belong to the run it
    // prepares.
    void SetUp() override {
        EngineTest::SetUp();
        step = Clip("Step", 0.5f);
        speaker = NewObject("Speaker").AddComponent<AudioSource>();
        speaker->clip = step;
    }
    // Real seconds until the source falls silent, counted in frames of kDt (at most `limit`).
    float SecondsUntilSilent(const AudioSource& source, float limit = 5) {
        float elapsed = 0;
        // The limit ends the loop for a source that never falls silent, such as a looping one; the
        // result is then about `limit` instead of a real length.
        while (source.isPlaying() && elapsed < limit) {
            Frames();
            elapsed += kDt;
        }
        return elapsed;
    }

    Ref<AudioClip> step;
    Ref<AudioSource> speaker;
};

TEST_F(AudioSourceTest, AClipLastsItsLengthOverThePitchInRealTime) {
    struct Case {
        float pitch;
        float timeScale;
        float seconds;
    };
    // Length is 0.5 s over the size of the pitch: pitch 2 gives 0.25 s, pitch 0.5 gives 1 s, and
    // -2 lasts as long as 2. The last case slows game time to a fifth and still expects 0.5 s,
    // since sound runs in real time.
    for (const Case& c : {Case{1, 1, 0.5f}, Case{2, 1, 0.25f}, Case{0.5f, 1, 1}, Case{-2, 1, 0.25f}, Case{1, 0.2f, 0.5f}}) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << ", time scale " << c.timeScale);
        Time::timeScale = c.timeScale;
        speaker->pitch = c.pitch;
        speaker->Play();
        EXPECT_TRUE(speaker->isPlaying());
        // Time is counted in whole frames, so the end may be seen one frame late: 0.26 s still
        // passes for 0.25 s, while two frames off fails.
        EXPECT_NEAR(SecondsUntilSilent(*speaker), c.seconds, kDt * 1.5f);
        EXPECT_EQ(speaker->time, 0.f);
    }
    EXPECT_EQ(Traced(TraceKind::Audio).size(), 5u);
    EXPECT_EQ(Traced(TraceKind::Audio).front(), "Speaker plays Step");
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStoppedAndPauseHoldsThePosition) {
    speaker->loop = true;
    speaker->Play();
    for (int i = 0; i < 130; ++i) World::Current().Frame(kDt);  // 1.3 s: the third time round
    EXPECT_TRUE(speaker->isPlaying());
    // 1.3 s less two full rounds of 0.5 s leaves 0.3 s into the clip.
    EXPECT_NEAR(speaker->time, 0.3f, kDt);

    speaker->Pause();
    EXPECT_FALSE(speaker->isPlaying());
    const float heldAt = speaker->time;
    for (int i = 0; i < 50; ++i) World::Current().Frame(kDt);
    EXPECT_EQ(speaker->time, heldAt);
    speaker->UnPause();
    EXPECT_TRUE(speaker->isPlaying());
    // Unlike Pause, Stop gives up the position, so time is back at zero.
    speaker->Stop();
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_EQ(speaker->time, 0.f);
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipWithoutReplacingIt) {
    Ref<AudioClip> coin = Clip("Coin", 1);
    speaker->PlayOneShot(coin, 0.5f);
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_EQ(speaker->clip, step);
    // No frame runs between the one-shot and this call, so both sounds start together: the clip
    // would end at 0.5 s, the coin at 1 s.
    speaker->Play();
    EXPECT_NEAR(SecondsUntilSilent(*speaker), 1, kDt * 1.5f);  // the longer one-shot decides
    EXPECT_EQ(Traced(TraceKind::Audio), (std::vector<std::string>{"Speaker plays Coin", "Speaker plays Step"}));

    // A null clip is reported as an error and starts no sound.
    speaker->PlayOneShot(nullptr);
    EXPECT_EQ(Traced(TraceKind::Error).size(), 1u);
    speaker->PlayOneShot(coin);
    // The clip has already run out here, so the coin is what Stop has to silence: it ends
    // one-shots too.
    speaker->Stop();
    EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(AudioSourceTest, OnlyEnabledSourcesOnActiveObjectsPlay) {
    speaker->SetEnabled(false);
    speaker->Play();
    speaker->PlayOneShot(step);
    EXPECT_FALSE(speaker->isPlaying());
    const std::vector<std::string> logs = Traced(TraceKind::Log);
    // Both refused calls, Play and PlayOneShot, leave a log line. The assertion stops the test
    // before logs[0] could read an empty list.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0], "AudioSource on 'Speaker': cannot play a disabled audio source");
    EXPECT_TRUE(Traced(TraceKind::Audio).empty());

    // playOnAwake plays on every enabling; disabling and deactivating stop the sound.
    speaker->playOnAwake = true;
    speaker->SetEnabled(true);
    EXPECT_TRUE(speaker->isPlaying());
    speaker->gameObject().SetActive(false);
    EXPECT_FALSE(speaker->isPlaying());
    speaker->gameObject().SetActive(true);
    EXPECT_TRUE(speaker->isPlaying());
    speaker->SetEnabled(false);
    EXPECT_FALSE(speaker->isPlaying());

    // A source without a clip plays nothing.
    speaker->clip = nullptr;
    // The source was disabled just before, so this is a real change to enabled and playOnAwake
    // applies again, this time with no clip to start.
    speaker->SetEnabled(true);
    EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(AudioSourceTest, ClipAtAPointPlaysOnATemporaryObjectThatGoesWhenTheClipEnds) {
    AudioSource::PlayClipAtPoint(step, {1, 2, 3}, 0.8f);
    Ref<GameObject> temp = GameObject::Find("One shot audio");
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->transform().position(), Vector3(1, 2, 3));
    Ref<AudioSource> source = temp->GetComponent<AudioSource>();
    EXPECT_EQ(source->volume, 0.8f);
    EXPECT_EQ(Traced(TraceKind::Audio), std::vector<std::string>{"One shot audio plays Step"});

    // 45 frames are 0.45 s, just short of the clip's 0.5 s; the next ten reach 0.55 s. The Ref
    // turns false once the object is destroyed.
    for (int i = 0; i < 45; ++i) World::Current().Frame(kDt);
    EXPECT_TRUE(temp);
    for (int i = 0; i < 10; ++i) World::Current().Frame(kDt);
    EXPECT_FALSE(temp);

    AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0});
    EXPECT_EQ(Traced(TraceKind::Error).size(), 1u);
    EXPECT_FALSE(GameObject::Find("One shot audio"));
}

TEST_F(AudioSourceTest, ClipsLoadFromASceneFile) {
    const auto file = std::filesystem::temp_directory_path() / ("samcity-audio-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before ReadScene opens it.
    std::ofstream(file, std::ios::trunc) << R"({
      "assets": {"clips": {"Step1": {"length": 0.4}}},
      "objects": [{"id": "s", "name": "Steps", "components": [
        {"type": "AudioSource", "clip": "$Step1", "playOnAwake": true, "pitch": 2, "volume": 0.5}]}]})";
    std::string error;
    std::optional<LoadedFile> loaded = SceneFile::ReadScene(file, error);
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded) << error;
    // The clips are handed to the world before the objects are attached, so the source's clip has
    // an owner when playback starts.
    for (auto& asset : loaded->assets) World::Current().KeepAsset(std::move(asset));
    Ref<AudioSource> source = loaded->ids["s"]->GetComponent<AudioSource>();
    World::Current().Attach(std::move(loaded->objects), World::Current().activeScene());

    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->name, "Step1");
    EXPECT_EQ(source->clip->length, 0.4f);
    EXPECT_EQ(source->volume, 0.5f);
    // Nothing called Play: attaching the object was enough, through playOnAwake.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(SecondsUntilSilent(*source), 0.2f, kDt * 1.5f);

    // The runner reads and sets isPlaying through the reflected field.
    WriteFieldPath(*source, "isPlaying", true);
    EXPECT_EQ(FormatFieldPath(*source, "isPlaying"), "true");
}

}  // namespace
}  // namespace audio_test
