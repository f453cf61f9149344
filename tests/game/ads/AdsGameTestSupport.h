#pragma once
// Shared fixture of the advert tests: the game fixture with an in-memory store, the simulated advert
// SDKs at their default settings with zeroed counters, and a small content folder:
//   "City"  the facade object (facade, timer service, in-world manager and holder), a main camera,
//           two advert placements and a canvas with an event system, a UI-layer button at
//           (100, 100) and a default-layer picture at (500, 100), each 100 pixels square;
//   "Home"  a second facade object, its own main camera and a placement;
//   "Roof"  a placement only, for loading beside the others.
#include "tests/game/GameTestSupport.h"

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

using namespace gametest;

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

class AdsGameTest : public GameTest {
protected:
    AdsGameTest() : GameTest({.inMemoryPrefs = true, .keep = {TraceKind::Ads}}) {}

    void BeforeRun() override {
        AdsSimulator::Configure(AdsSettings{});
        AdsSimulator::ResetCounters();
        content.Write("build.json", R"({"scenes": ["City", "Home", "Roof"]})");
        content.Write("scenes/City.json", CityScene());
        content.Write("scenes/Home.json", HomeScene());
        content.Write("scenes/Roof.json", kRoofScene);
        OpenContent();
    }

    static void Load(const std::string& scene, LoadSceneMode mode = LoadSceneMode::Single) {
        ASSERT_TRUE(SceneManager::LoadNow(scene, mode));
    }

    std::vector<std::string>& ads = Traced(TraceKind::Ads);  // advert trace lines since SetUp
};

}  // namespace adsgametest
