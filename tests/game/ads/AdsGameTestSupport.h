#pragma once
// Shared fixture of the advert tests: every game type registered, the simulated advert SDKs at
// their default settings with zeroed counters, and a small content folder:
//   "City"  the facade object (facade, timer service, in-world manager and holder), a main camera,
//           two advert placements and a canvas with an event system, a UI-layer button at
//           (100, 100) and a default-layer picture at (500, 100), each 100 pixels square;
//   "Home"  a second facade object, its own main camera and a placement;
//   "Roof"  a placement only, for loading beside the others.
#include "game/register.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Expect.h"
#include "tests/support/SceneSupport.h"
#include "tests/support/TempFolder.h"

#include "platform/ads/AdsSimulator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace adsgametest {

using namespace engine;
using testsupport::CountOf;

inline constexpr const char* kFacade = R"(
    { "id": "ads", "name": "Ads", "components": [
        { "type": "AdsSystem", "adsByTimerService": "@ads", "gadsmeAdsManager": "@ads", "gadsmeHolder": "@ads" },
        { "type": "ShowAdsByTimerService" },
        { "type": "GadsmeAdsManager" },
        { "type": "GadsmeHolder" } ] })";

inline std::string CityScene() {
    return std::string(R"({ "objects": [)") + kFacade + R"(,
    { "id": "cam", "name": "City Camera", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
    { "id": "board", "name": "Billboard", "components": [ { "type": "AdPlacement", "clickInteraction": false } ] },
    { "id": "poster", "name": "Poster", "components": [ { "type": "AdPlacement" } ] },
    { "id": "ui", "name": "Canvas", "layer": "UI", "components": [ { "type": "Canvas" }, { "type": "EventSystem" } ],
      "children": [
        { "id": "button", "name": "Button", "layer": "UI", "components": [
            { "type": "RectTransform", "anchoredPosition": [100, 100], "sizeDelta": [100, 100] },
            { "type": "Image" }, { "type": "Button" } ] },
        { "id": "picture", "name": "Picture", "components": [
            { "type": "RectTransform", "anchoredPosition": [500, 100], "sizeDelta": [100, 100] },
            { "type": "Image" } ] } ] } ] })";
}

inline std::string HomeScene() {
    return std::string(R"({ "objects": [)") + kFacade + R"(,
    { "id": "homecam", "name": "Home Camera", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
    { "id": "homeboard", "name": "Home Board", "components": [ { "type": "AdPlacement" } ] } ] })";
}

inline constexpr const char* kRoofScene = R"({ "objects": [
    { "id": "roofboard", "name": "Roof Board", "components": [ { "type": "AdPlacement" } ] } ] })";

class AdsGameTest : public testsupport::EngineTest {
protected:
    AdsGameTest()
        : EngineTest({.registrations = {RegisterGameTypes}, .inMemoryPrefs = true, .keep = {TraceKind::Ads}}) {}

    void BeforeRun() override {
        AdsSimulator::Configure(AdsSettings{});
        AdsSimulator::ResetCounters();
        content_.Write("build.json", R"({"scenes": ["City", "Home", "Roof"]})");
        content_.Write("scenes/City.json", CityScene());
        content_.Write("scenes/Home.json", HomeScene());
        content_.Write("scenes/Roof.json", kRoofScene);
        std::string error;
        ASSERT_TRUE(Content::Open(content_.path(), error)) << error;
    }

    static void Load(const std::string& scene, LoadSceneMode mode = LoadSceneMode::Single) {
        ASSERT_TRUE(SceneManager::LoadNow(scene, mode));
    }
    static GameObject& Object(std::string_view id) { return testsupport::ObjectById(id); }
    template <class T>
    static T& Get(std::string_view id) {
        return testsupport::ComponentById<T>(id);
    }

    std::vector<std::string>& ads = Traced(TraceKind::Ads);  // advert trace lines since SetUp

private:
    testsupport::TempFolder content_{"samcity-ads"};
};

}  // namespace adsgametest
