#pragma once
// Shared fixture of the advert tests: every game type registered, the simulated advert SDKs at
// their default settings with zeroed counters, and a small content folder:
//   "City"  the facade object (facade, timer service, in-world manager and holder), a main camera,
//           two advert placements and a canvas with an event system, a UI-layer button at
//           (100, 100) and a default-layer picture at (500, 100), each 100 pixels square;
//   "Home"  a second facade object, its own main camera and a placement;
//   "Roof"  a placement only, for loading beside the others.
#include "game/register.h"

#include "platform/ads/AdsSimulator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace adsgametest {

using namespace engine;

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

class AdsGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Debug::SetEchoToStderr(false);
        AdsSimulator::Configure(AdsSettings{});
        AdsSimulator::ResetCounters();
        Prefs::Use(PrefsStore::InMemory());
        WriteContent();
        Trace::SetSink([this](TraceKind kind, std::string_view text) {
            if (kind == TraceKind::Ads) ads.emplace_back(text);
            if (kind == TraceKind::Error) errors.emplace_back(text);
        });
        World::Current().BeginRun();
    }
    void TearDown() override {
        World::Current().EndRun();
        Trace::SetSink(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    static void Frames(int n, float dt = 1.f / 60) {
        for (int i = 0; i < n; ++i) World::Current().Frame(dt);
    }
    static void Load(const std::string& scene, LoadSceneMode mode = LoadSceneMode::Single) {
        ASSERT_TRUE(SceneManager::LoadNow(scene, mode));
    }
    static GameObject& Object(std::string_view id) {
        GameObject* go = SceneManager::FindById(id);
        if (!go) throw std::runtime_error("no object with the id " + std::string(id));
        return *go;
    }
    template <class T>
    static T& Get(std::string_view id) {
        Ref<T> c = Object(id).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + std::string(id));
        return *c;
    }
    static int Count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    std::vector<std::string> ads;     // advert trace lines since SetUp
    std::vector<std::string> errors;  // error lines since SetUp

private:
    void WriteContent() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("samcity-ads-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "scenes");
        auto write = [&](const std::string& file, const std::string& text) {
            std::ofstream(root_ / file, std::ios::binary | std::ios::trunc) << text;
        };
        write("build.json", R"({"scenes": ["City", "Home", "Roof"]})");
        write("scenes/City.json", CityScene());
        write("scenes/Home.json", HomeScene());
        write("scenes/Roof.json", kRoofScene);
        std::string error;
        ASSERT_TRUE(Content::Open(root_, error)) << error;
    }
    std::filesystem::path root_;
};

}  // namespace adsgametest
