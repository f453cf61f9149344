/*
 * Writes a small UI scene as JSON to a temporary file, reads it back through SceneFile and
 * attaches the result to the current world. The checks then go from field values to behaviour: a
 * bound click that must reach Marker on another object, and a raycast that must find the image.
 * The later checks depend on the attach, since they look objects up by their path in the world.
 */
#include "UiFixture.h"

#include "platform/scene/SceneFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace uitest {
namespace {

// The UI types as scene files name them, read and wired by the scene reader.
TEST_F(UiTest, SceneFileBuildsUiWithSpritesAndBoundClicks) {
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("ui_scene_" + std::to_string(getpid()) + ".json");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // ReadScene opens the file.
    std::ofstream(file) << R"({
      "assets": { "sprites": ["Boy"] },
      "objects": [
        { "id": "story", "name": "Story", "components": [ { "type": "Marker" } ] },
        { "id": "events", "name": "EventSystem", "components": [ { "type": "EventSystem" } ] },
        { "id": "canvas", "name": "Canvas", "layer": "UI",
          "components": [ { "type": "Canvas", "sortingOrder": 2 }, { "type": "CanvasGroup", "alpha": 0.5 } ],
          "children": [
            { "id": "jet", "name": "Jet", "components": [
                { "type": "RectTransform", "anchoredPosition": [200, 100], "sizeDelta": [60, 40] },
                { "type": "Image", "sprite": "$Boy", "color": [1, 0, 0, 1], "fillAmount": 0.5 },
                { "type": "Button", "interactable": false, "onClick": ["@story:Marker.Mark"] } ] },
            { "id": "caption", "name": "Caption", "components": [
                { "type": "Text", "text": "Go", "raycastTarget": false },
                { "type": "Toggle", "isOn": true } ] }
          ] }
      ]
    })";
    std::string error;
    auto loaded = SceneFile::ReadScene(file, error);
    // Removed before the assertion, which returns from the test on failure and would leave the
    // file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded) << error;
    for (auto& asset : loaded->assets) World::Current().KeepAsset(std::move(asset));
    World::Current().Attach(std::move(loaded->objects), World::Current().activeScene());

    GameObject& jet = *GameObject::Find("Canvas/Jet");
    Image& image = *jet.GetComponent<Image>();
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->name, "Boy");
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(image.fillAmount(), 0.5f);
    // Jet has no CanvasGroup of its own; the 0.5 comes from the one on its parent Canvas.
    EXPECT_EQ(CanvasGroup::Alpha(jet), 0.5f);
    EXPECT_EQ(GameObject::Find("Canvas/Caption")->GetComponent<Text>()->text(), "Go");
    EXPECT_TRUE(GameObject::Find("Canvas/Caption")->GetComponent<Toggle>()->isOn());

    Button& button = *jet.GetComponent<Button>();
    // A refused click must not run the bound call: the single "Story" expected in calls below
    // covers both clicks.
    EXPECT_FALSE(button.Click().accepted);
    button.interactable = true;
    EXPECT_TRUE(button.Click().accepted);
    EXPECT_EQ(calls, (std::vector<std::string>{"Story"}));

    // The point is Jet's anchoredPosition. Caption has raycastTarget off, so one hit is expected,
    // carrying the Canvas's sortingOrder of 2.
    const auto hits = EventSystem::current()->RaycastAll({200, 100});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), &jet);
    EXPECT_EQ(hits[0].sortingOrder, 2);
}

}  // namespace
}  // namespace uitest
