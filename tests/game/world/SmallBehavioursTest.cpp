// Small world behaviours: the quality row by device memory, timed activation and removal, trigger
// animations, random music and positions from the seeded source, birds, the frame-time label and the
// per-layer draw distance.
#include "WorldTestSupport.h"

#include "game/world/BirdFly.h"
#include "game/world/Destroy_Time.h"
#include "game/world/Disable.h"
#include "game/world/Enabler.h"
#include "game/world/ExampleClass.h"
#include "game/world/PlayAnim.h"
#include "game/world/RandomMusic.h"
#include "game/world/RandomPosition.h"
#include "game/world/fartrigger2.h"
#include "game/world/fps.h"

#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/birds/LandingSpot.h"
#include "platform/cars/TrafficAIController.h"
#include "platform/core/Random.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/Screen.h"
#include "platform/rendering/VintageEffect.h"
#include "platform/ui/GUI.h"

#include <vector>

namespace worldtest {
namespace {

// Each row is a run of its own: set the memory size, build a small scene around the Disable
// component, advance it, then compare every setting it may touch. The scene starts from values
// that no row sets, so a setting left alone can be told from one that was written.
TEST_F(WorldTest, QualityRowFollowsTheDeviceMemoryWithItsBoundaries) {
    struct Case {
        int memory;
        int frameRate;                        // -1: left alone
        int width, height, refresh;           // 1920 x 1080 at 0: left alone
        float mainFar, ownFar;                // 1000: left alone
        int pedestrians, vehicles;            // 10: left alone
        bool shadows, vintage;
    };
    // Both sides of each limit are tried. With 7501 MB the top row applies and with 7500 the next
    // one does, and likewise for 3501/3500 and 1201/1200, so the limit itself belongs to the lower
    // row.
    const Case cases[] = {
        {16000, 60, 1920, 1080, 0, 500, 1000, 10, 10, true, true},
        {7501, 60, 1920, 1080, 0, 500, 1000, 10, 10, true, true},
        {7500, -1, 1280, 600, 30, 450, 1000, 3, 3, true, true},
        {3501, -1, 1280, 600, 30, 450, 1000, 3, 3, true, true},
        {3500, -1, 800, 480, 30, 1000, 350, 3, 3, false, false},
        {1201, -1, 800, 480, 30, 1000, 350, 3, 3, false, false},
        {1200, -1, 800, 480, 30, 150, 1000, 2, 2, false, false},
        {512, -1, 800, 480, 30, 150, 1000, 2, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        // The run has to begin before the objects are made. Later rows expect a frame rate of -1
        // although the first two set 60, so they also depend on the new run dropping that value.
        Application::BeginRun({.systemMemoryMB = c.memory});
        Ref<Camera> mainCamera = Make("Main Camera").AddComponent<Camera>();
        Ref<Light> sun = Make("Directional Light").AddComponent<Light>();
        // Soft shadows are the starting state, so the rows from 3500 MB down have something to
        // switch off.
        sun->shadows = LightShadows::Soft;
        GameObject& trafficObject = Make("Traffic");
        trafficObject.SetTag("AIContoller");
        Ref<TrafficAIController> traffic = trafficObject.AddComponent<TrafficAIController>();
        traffic->maxPedestrians = traffic->maxVehicles = 10;
        GameObject& own = Make("Quality Camera");
        Ref<Camera> ownCamera = own.AddComponent<Camera>();
        Ref<VintageEffect> vintage = own.AddComponent<VintageEffect>();
        // Disable joins last, when the cameras, the light, the traffic controller and the effect
        // it acts on already exist.
        own.AddComponent<Disable>();
        Step();

        EXPECT_EQ(Application::targetFrameRate, c.frameRate);
        EXPECT_EQ(Screen::width(), c.width);
        EXPECT_EQ(Screen::height(), c.height);
        EXPECT_EQ(Screen::refreshRate(), c.refresh);
        EXPECT_TRUE(Screen::fullScreen());
        // One far plane changes per row, and not the same one each time: with 3501 MB the main
        // camera drops to 450, with 3500 the component's own camera drops to 350, and with 1200 it
        // is the main camera again, at 150.
        EXPECT_EQ(mainCamera->farClipPlane, c.mainFar);
        EXPECT_EQ(ownCamera->farClipPlane, c.ownFar);
        EXPECT_EQ(traffic->maxPedestrians, c.pedestrians);
        EXPECT_EQ(traffic->maxVehicles, c.vehicles);
        EXPECT_EQ(sun->shadows == LightShadows::Soft, c.shadows);
        EXPECT_EQ(vintage->enabled(), c.vintage);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(WorldTest, EnablerHidesItsObjectsThenShowsThemAllAfterItsSeconds) {
    GameObject& a = Make("A");
    GameObject& b = Make("B");
    Ref<Enabler> enabler = Make("Enabler").AddComponent<Enabler>();
    // The fields are filled after the component is added but before the first step, so Enabler
    // must not read them while it is being added.
    enabler->seconds = 2;
    enabler->enable = {&a, &b};
    Step();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    // With the step of 0.02 s before it this makes about 1.92 s, just short of the 2 s; the next
    // 0.2 s pass the limit.
    Seconds(1.9f);
    EXPECT_FALSE(a.activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(WorldTest, DestroyTimeRemovesItsObjectAfterItsDelay) {
    GameObject& doomed = Make("Doomed");
    doomed.AddComponent<Destroy_Time>()->Destroy_MyTime = 1.5f;
    // A Ref tests false once its object is gone, so it can still be asked after the removal, when
    // the plain reference must no longer be used.
    Ref<GameObject> watch(&doomed);
    // The two waits bracket the delay of 1.5 s: 1.4 s is too early and 1.6 s is past it.
    Seconds(1.4f);
    EXPECT_TRUE(watch);
    Seconds(0.2f);
    EXPECT_FALSE(watch);
}

// The two bodies carry different tags and the first has not left when the second enters. Two plays
// therefore show that neither the tag nor a body already inside holds the animation back.
TEST_F(WorldTest, PlayAnimRestartsRainOnEveryEntryOfAnything) {
    GameObject& volume = Volume("Rain Trigger", Vector3(0));
    Ref<Animator> rain = Make("Rain").AddComponent<Animator>();
    volume.AddComponent<PlayAnim>()->anim = rain;
    Enter(Body("Sam", "dambul"), volume);
    Enter(Body("Crate", "Untagged"), volume);
    EXPECT_EQ(Plays("Rain plays Rain_Anim"), 2);
}

TEST_F(WorldTest, Fartrigger2RunsTheGirlsAnimatorOnlyWhileThePlayerIsInside) {
    GameObject& volume = Volume("Far Trigger", Vector3(0));
    GameObject& girl = Make("Girl");
    Ref<Animator> animator = girl.AddComponent<Animator>();
    Ref<fartrigger2> far = volume.AddComponent<fartrigger2>();
    far->girl = &girl;
    // A second trigger whose girl has no animator does nothing at all.
    GameObject& plainVolume = Volume("Plain Trigger", Vector3(100, 0, 0));
    // This volume stands 100 units away, far more than its size of 4, so a body inside one trigger
    // is not inside the other.
    plainVolume.AddComponent<fartrigger2>()->girl = &Make("Statue");
    Step();
    // The test sets only the girl; the component has found her animator by itself and switched it
    // off before anyone entered.
    EXPECT_EQ(far->ann.get(), animator.get());
    EXPECT_FALSE(animator->enabled());

    GameObject& stranger = Body("Stranger", "Vehicle");
    Enter(stranger, volume);
    EXPECT_FALSE(animator->enabled());
    GameObject& car = Body("Car", "Player");
    Enter(car, volume);
    EXPECT_TRUE(animator->enabled());
    // The stranger leaves while the car is still inside. Leaving has to look at the tag just as
    // entering does, or the animator would stop here.
    Leave(stranger);
    EXPECT_TRUE(animator->enabled());
    Leave(car);
    EXPECT_FALSE(animator->enabled());
    // A player entering here reaches the code for a girl without an animator, which must not
    // report an error.
    Enter(car, plainVolume);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Adds one object with an audio source and three clips of half a second, short enough that the
// number of starts can be worked out from the time played.
class RandomMusicTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject& go = Make("City Music");
        // The source comes before RandomMusic, which picks it up without being told; the first
        // test checks that both point to the same one.
        source = go.AddComponent<AudioSource>();
        music = go.AddComponent<RandomMusic>();
        music->clips = {Clip("A", 0.5f), Clip("B", 0.5f), Clip("C", 0.5f)};
    }
    // The clips started over `seconds`, in order.
    std::vector<std::string> Played(float seconds) {
        // The list belongs to the fixture and keeps growing, so older starts are dropped first.
        // The caller gets a copy, which a later call does not change.
        sounds.clear();
        Seconds(seconds);
        return sounds;
    }
    Ref<AudioSource> source;
    Ref<RandomMusic> music;
};

TEST_F(RandomMusicTest, SilentUntilAllowedThenAClipAfterEachEndsUntilStopped) {
    EXPECT_EQ(music->audioSource.get(), source.get());
    EXPECT_TRUE(Played(1).empty());
    music->music();
    const auto played = Played(1.9f);  // a clip starts at once and after each half second
    // Starts fall at about 0, 0.5, 1.0 and 1.5 s; a fifth would be due at 2.0 s, after the 1.9 s
    // played.
    EXPECT_EQ(played.size(), 4u);
    music->musicStop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Played(2).empty());
}

TEST_F(RandomMusicTest, TheSameSeedReplaysTheSameClips) {
    Random::InitState(7);
    music->music();
    const auto first = Played(5);
    Random::InitState(7);
    // The last clip of the first round may still be sounding. Stopping the source lets the second
    // round begin with a fresh draw at once, as the first did; music stays allowed because
    // musicStop is not called.
    source->Stop();
    const auto again = Played(5);
    EXPECT_EQ(first, again);
    // Five seconds hold ten clips of half a second; asking for nine leaves room for starts that
    // slip by a frame.
    EXPECT_GE(first.size(), 9u);
    // Every clip of the list is drawn over ten starts (uniform over all three indices).
    for (const char* clip : {"A", "B", "C"})
        EXPECT_NE(std::find(first.begin(), first.end(), "City Music plays " + std::string(clip)), first.end()) << clip;
}

TEST_F(WorldTest, RandomMusicWithoutClipsStaysSilent) {
    GameObject& go = Make("Quiet");
    Ref<AudioSource> source = go.AddComponent<AudioSource>();
    // Music is allowed here but the list is empty, so there is nothing to draw from: no sound and
    // no error.
    go.AddComponent<RandomMusic>()->music();
    Seconds(0.5f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WorldTest, RandomPositionAddsItsOffsetAtOnceAndEvery26Seconds) {
    GameObject& parent = Make("Parent");
    // With the parent at x = 100, local and world positions differ, so mixing them up would show
    // in the local position checked below.
    parent.transform().SetPosition(Vector3(100, 0, 0));
    GameObject& prop = Make("Prop");
    prop.transform().SetParent(&parent.transform(), false);
    Ref<RandomPosition> jumper = prop.AddComponent<RandomPosition>();
    // Lists of one entry make the random choice certain, so exact positions can be expected.
    jumper->positions = {Vector3(1, 2, 3)};
    jumper->rotate = {Vector3(0, 90, 0)};
    Step();
    testsupport::ExpectNear(prop.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(prop.transform().eulerAngles().y, 90, 1e-3);
    // The first offset came with the step, and about 25.92 s have passed after this wait. The next
    // 0.2 s cross 26 s, and the same offset is added to the current position: (1, 2, 3) becomes
    // (2, 4, 6), then (3, 6, 9).
    Seconds(25.9f);
    testsupport::ExpectNear(prop.transform().localPosition(), Vector3(1, 2, 3));
    Seconds(0.2f);
    testsupport::ExpectNear(prop.transform().localPosition(), Vector3(2, 4, 6));
    Seconds(26);
    testsupport::ExpectNear(prop.transform().localPosition(), Vector3(3, 6, 9));
}

TEST_F(WorldTest, RandomPositionWithEmptyListsLeavesThatHalfAlone) {
    GameObject& prop = Make("Prop");
    // The turn of 30 degrees must survive, since this object gets positions but no rotations; the
    // second object is the reverse case.
    prop.transform().SetEulerAngles(Vector3(0, 30, 0));
    prop.AddComponent<RandomPosition>()->positions = {Vector3(0, 1, 0)};
    GameObject& turner = Make("Turner");
    turner.AddComponent<RandomPosition>()->rotate = {Vector3(0, 45, 0)};
    Step();
    testsupport::ExpectNear(prop.transform().position(), Vector3(0, 1, 0));
    EXPECT_NEAR(prop.transform().eulerAngles().y, 30, 1e-3);
    testsupport::ExpectNear(turner.transform().position(), Vector3(0));
    EXPECT_NEAR(turner.transform().eulerAngles().y, 45, 1e-3);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WorldTest, BirdFlyScaresTheFlockOnceForSamAndMovesAway) {
    GameObject& flock = Make("Flock");
    Ref<LandingSpotController> controller = flock.AddComponent<LandingSpotController>();
    Ref<LandingSpot> roof = NewObject("Roof Spot", &flock).AddComponent<LandingSpot>();
    Ref<LandingSpot> wire = NewObject("Wire Spot", &flock).AddComponent<LandingSpot>();
    wire->birds = 5;
    wire->Land();  // it awoke with the default three
    GameObject& volume = Volume("Birds Trigger", Vector3(0));
    Ref<BirdFly> birds = volume.AddComponent<BirdFly>();
    birds->_landingSpotController = controller;
    birds->Birs_SFX = volume.AddComponent<AudioSource>();
    birds->Birs_SFX->clip = Clip("Wings", 1);
    Step();
    // Both spots count together: three birds on the roof by default and five on the wire.
    EXPECT_EQ(controller->landed(), 8);

    // The tag Player does not scare these birds; the body tagged dambul does.
    Enter(Body("Car", "Player"), volume);
    EXPECT_EQ(controller->landed(), 8);
    GameObject& sam = Body("Sam", "dambul");
    Enter(sam, volume);
    EXPECT_EQ(controller->landed(), 0);
    EXPECT_TRUE(birds->Birs_SFX->isPlaying());
    // The trigger switches off its own collider, so the body entering next causes no second flight
    // and each spot stays at one.
    EXPECT_FALSE(volume.GetComponent<BoxCollider>()->enabled());
    Enter(Body("Fist", "udar"), volume);
    EXPECT_EQ(roof->flights(), 1);
    EXPECT_EQ(wire->flights(), 1);

    Seconds(3.1f);
    testsupport::ExpectNear(volume.transform().position(), Vector3(1318.84f, 22.07f, 1212), 1e-3f);
    // Angles are read back between 0 and 360, so a turn of -73.564 degrees appears as 286.436.
    EXPECT_NEAR(volume.transform().eulerAngles().y, 360 - 73.564f, 1e-2);
}

TEST_F(WorldTest, LandingSpotBirdsComeBackAfterTheirDelay) {
    GameObject& flock = Make("Flock");
    Ref<LandingSpot> spot = flock.AddComponent<LandingSpot>();
    // The delay is set before the scare that starts the wait. The spot is empty right after it and
    // has its default three birds again once 2 s are over.
    spot->returnAfter = 2;
    Ref<LandingSpotController> controller = flock.AddComponent<LandingSpotController>();
    controller->ScareAll();
    EXPECT_EQ(spot->landed(), 0);
    Seconds(2.1f);
    EXPECT_EQ(spot->landed(), 3);
}

TEST_F(WorldTest, FpsSmoothsTheRealFrameTimeAndLabelsItTopLeft) {
    Ref<fps> meter = Make("FPS").AddComponent<fps>();
    Frames(1, 0.1f);
    // Starting from 0, one frame of 0.1 s gives 0 + (0.1 - 0) * 0.1 = 0.01 s, which the label
    // shows as 10.0 ms and 1 / 0.01 = 100 fps.
    EXPECT_NEAR(meter->deltaTime, 0.01f, 1e-6);  // a tenth of the way from 0 to 0.1
    ASSERT_EQ(GUI::calls().size(), 1u);
    EXPECT_EQ(GUI::calls()[0].text, "10.0 ms (100 fps)");
    Time::timeScale = 0.5f;  // the display measures real time
    // After 200 frames the share of the old value, 0.9 to the power of 200, is negligible. Had the
    // meter followed scaled time, it would settle at 1/120 s instead.
    Frames(200, 1.f / 60);
    EXPECT_NEAR(meter->deltaTime, 1.f / 60, 1e-5);
    const auto& drawn = GUI::calls();
    // There is still a single call after 200 more frames, so the list holds the drawing of one
    // frame, not of the whole run.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "16.7 ms (60 fps)");
    // The label's height is 2 % of a screen 1080 high, 21.6, and the font size is the same number
    // cut to a whole one.
    EXPECT_EQ(drawn[0].rect, (Rect{0, 0, 1920, 21.6f}));
    EXPECT_EQ(drawn[0].style.fontSize, 21);
    EXPECT_EQ(drawn[0].style.alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(drawn[0].style.normal.textColor, Color(0, 0, 0.5f, 1));
}

TEST_F(WorldTest, ExampleClassLimitsLayerTenTo15Units) {
    GameObject& go = Make("Camera");
    Ref<Camera> camera = go.AddComponent<Camera>();
    camera->farClipPlane = 400;
    go.AddComponent<ExampleClass>();
    Step();
    // The camera takes one distance for each of its 32 layers. Layer 10 is limited to 15, and the
    // others still reach the far plane of 400.
    ASSERT_EQ(camera->layerCullDistances().size(), 32u);
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(camera->DrawDistance(layer), layer == 10 ? 15 : 400) << layer;
}

}  // namespace
}  // namespace worldtest
