/*
 * Checks how the in-world advert manager and the placement holder follow the active scene, and how
 * presses switch clickInteraction on the placements. The manager hands the main camera to the SDK,
 * while the holder keeps a list of placements that is searched again when the active scene
 * changes. A press writes one value to every placement in that list, off over the UI layer and on
 * elsewhere. The tests therefore set the placements to a known value first, then tap and read them
 * back.
 */
#include "AdsGameTestSupport.h"

#include "game/ads/GadsmeAdsManager.h"
#include "game/ads/GadsmeHolder.h"
#include "platform/ads/AdPlacement.h"
#include "platform/ads/InWorldAds.h"
#include "platform/input/InputFeed.h"
#include "platform/rendering/Camera.h"

namespace adsgametest {
namespace {

class GadsmeTest : public AdsGameTest {
protected:
    // Searches the world at each call, so it also finds placements that the holder has not listed
    // yet.
    static std::vector<Ref<AdPlacement>> Placements() { return FindObjectsOfType<AdPlacement>(); }
    static void SetAll(bool on) {
        for (auto& p : Placements()) p->clickInteraction = on;
    }
    // A finger down and up again at (x, y), a frame each.
    static void Tap(float x, float y) {
        // Press and release go in separate frames, so the press is seen by a frame of its own.
        InputFeed::Touch(TouchPhase::Began, 0, x, y);
        Frames(1);
        InputFeed::Touch(TouchPhase::Ended, 0, x, y);
        Frames(1);
    }
};

TEST_F(GadsmeTest, TheMainCameraIsHandedOverAtEachChangeOfTheActiveScene) {
    Load("City");
    // No frame has run: the camera is handed over during the load itself.
    EXPECT_EQ(InWorldAds::mainCamera().get(), &Get<Camera>("cam"));
    EXPECT_EQ(GadsmeAdsManager::instance->_camera.get(), &Get<Camera>("cam"));

    Load("Home");
    EXPECT_EQ(InWorldAds::mainCamera().get(), &Get<Camera>("homecam"));
    // Taken after two loads that have already handed over cameras, so the checks below count only
    // what follows.
    const int changes = InWorldAds::cameraChanges();
    Load("Roof", LoadSceneMode::Additive);
    EXPECT_EQ(InWorldAds::cameraChanges(), changes) << "an added scene leaves the active one in place";
    ASSERT_TRUE(SceneManager::SetActiveScene(*SceneManager::GetSceneByName("Roof")));
    // "Roof" has no camera, yet the handover still takes place: the count rises by one and the
    // same "Home" camera is given again.
    EXPECT_EQ(InWorldAds::cameraChanges(), changes + 1);
    EXPECT_EQ(InWorldAds::mainCamera().get(), &Get<Camera>("homecam"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GadsmeTest, EachInitFormSetsTheConsentThenInitialisesTheSdk) {
    Load("City");
    GadsmeAdsManager& manager = Get<GadsmeAdsManager>("ads");
    // Only Accepted becomes consent; Unknown is treated like Declined.
    const struct {
        ConsentStatus status;
        bool consent;
    } cases[] = {{ConsentStatus::Accepted, true}, {ConsentStatus::Declined, false}, {ConsentStatus::Unknown, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ConsentStatusName(c.status));
        AdsSettings settings;
        settings.userConsent = c.status;
        AdsSimulator::Configure(settings);
        // Clears the SDK state and the camera left by the load or the pass before, so the checks
        // can pass only through the Init under test.
        manager.Terminate();
        manager.SetMainCamera({});

        manager.Init();
        EXPECT_TRUE(InWorldAds::initialized());
        EXPECT_EQ(InWorldAds::gdprConsent(), c.consent);
        EXPECT_FALSE(InWorldAds::mainCamera()) << "only the configuration form points the SDK at the camera";

        // Without this, initialized() would still be true from the form without arguments.
        manager.Terminate();
        manager.Init(SdkConfiguration{});
        EXPECT_TRUE(InWorldAds::initialized());
        EXPECT_EQ(InWorldAds::gdprConsent(), c.consent);
        EXPECT_EQ(InWorldAds::mainCamera().get(), &Get<Camera>("cam"));

        // Called on an SDK that is already initialised, with the opposite value: after Accepted
        // the consent goes from true to false.
        manager.Init(!c.consent);
        EXPECT_EQ(InWorldAds::gdprConsent(), !c.consent);
    }
    manager.Terminate();
    EXPECT_FALSE(InWorldAds::initialized());
}

TEST_F(GadsmeTest, APressSwitchesEveryPlacementOnOffTheUiAndOffOverIt) {
    Load("City");
    Frames(1);
    const struct {
        const char* where;
        float x, y;
        bool clickable;
    } taps[] = {
        {"a button on the UI layer", 100, 100, false},
        {"empty screen", 300, 300, true},
        {"a picture on the default layer", 500, 100, true},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.where);
        // Starts from the opposite of the expected value, so a tap that writes nothing fails. For
        // the button all placements are set on and must end up off.
        SetAll(!t.clickable);
        Tap(t.x, t.y);
        for (auto& p : Placements()) EXPECT_EQ(p->clickInteraction, t.clickable) << p->gameObject().name;
    }

    // The mouse's primary button presses too; the switches then keep their values until the next press.
    SetAll(false);
    InputFeed::MousePosition(300, 300);
    // The press switches them on during the next frame. They are then set off by hand, and neither
    // three frames of holding nor the release may switch them on again.
    InputFeed::MouseDown(0);
    Frames(1);
    SetAll(false);
    Frames(3);
    for (auto& p : Placements()) EXPECT_FALSE(p->clickInteraction);
    InputFeed::MouseUp(0);
    Frames(1);
    for (auto& p : Placements()) EXPECT_FALSE(p->clickInteraction);
}

TEST_F(GadsmeTest, TapsChangeNothingBeforeTheFirstSearch) {
    Load("Roof");
    // Created after the scene was loaded, the holder has seen no change of the active scene, so
    // its list is empty and a tap has nothing to write to.
    Ref<GadsmeHolder> holder = GameObject::Create("Holder")->AddComponent<GadsmeHolder>();
    Tap(300, 300);
    EXPECT_FALSE(Get<AdPlacement>("roofboard").clickInteraction);
    EXPECT_TRUE(holder->gadsmePlacements.empty());

    // Init makes the search that a scene change would otherwise cause.
    holder->Init();
    Tap(300, 300);
    EXPECT_TRUE(Get<AdPlacement>("roofboard").clickInteraction) << "no event system: nothing of the UI is hit";
}

TEST_F(GadsmeTest, PlacementsOfAnAddedSceneJoinTheListWhenTheActiveSceneChanges) {
    Load("City");
    Frames(1);
    Load("Roof", LoadSceneMode::Additive);
    Tap(300, 300);
    EXPECT_FALSE(Get<AdPlacement>("roofboard").clickInteraction);
    EXPECT_TRUE(Get<AdPlacement>("poster").clickInteraction);
    // The two placements of "City"; the one in "Roof" exists but is not listed, so the tap passed
    // it by.
    EXPECT_EQ(Get<GadsmeHolder>("ads").gadsmePlacements.size(), 2u);

    ASSERT_TRUE(SceneManager::SetActiveScene(*SceneManager::GetSceneByName("Roof")));
    // The earlier tap left the "City" placements on; resetting them makes this tap responsible for
    // all three.
    SetAll(false);
    Tap(300, 300);
    EXPECT_EQ(Get<GadsmeHolder>("ads").gadsmePlacements.size(), 3u);
    for (auto& p : Placements()) EXPECT_TRUE(p->clickInteraction) << p->gameObject().name;
}

TEST_F(GadsmeTest, DisabledTheyNoLongerFollowTheActiveScene) {
    Load("City");
    // Disabled only after the load, when the camera has been handed over and the list already
    // holds two placements. What must stop is the following of later changes.
    Get<GadsmeAdsManager>("ads").SetEnabled(false);
    Get<GadsmeHolder>("ads").SetEnabled(false);
    Load("Roof", LoadSceneMode::Additive);
    const int changes = InWorldAds::cameraChanges();
    ASSERT_TRUE(SceneManager::SetActiveScene(*SceneManager::GetSceneByName("Roof")));
    EXPECT_EQ(InWorldAds::cameraChanges(), changes);
    EXPECT_EQ(Get<GadsmeHolder>("ads").gadsmePlacements.size(), 2u);
}

}  // namespace
}  // namespace adsgametest
