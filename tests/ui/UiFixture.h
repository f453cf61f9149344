#pragma once
// A fresh application run with the UI registered, helpers that build canvases and UI objects in
// code, and a component whose operation records its calls for scene-bound events.
#include "tests/support/EngineTest.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace uitest {

using namespace engine;

// Every call of Mark, as the recorder's object name.
inline std::vector<std::string> calls;

class Marker : public Component {
public:
    void Mark() { calls.push_back(gameObject().name); }
};

class UiTest : public testsupport::EngineTest {
protected:
    // `keep`: trace kinds kept besides errors.
    explicit UiTest(std::vector<TraceKind> keep = {})
        : EngineTest(
              {.registrations = {RegisterCoreTypes, RegisterUiTypes, RegisterMarker}, .keep = std::move(keep)}) {}
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }

    static GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject& go = NewObject(name);
        go.AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return go;
    }
    // An image of the given screen rectangle (centre and size).
    static GameObject& Panel(const std::string& name, GameObject& parent, Vector2 centre = {50, 50},
                             Vector2 size = {100, 100}) {
        GameObject& go = NewObject(name, &parent);
        auto rect = go.AddComponent<RectTransform>();
        rect->anchoredPosition = centre;
        rect->sizeDelta = size;
        go.AddComponent<Image>();
        return go;
    }
    static PersistentCall CallOf(GameObject& go) {
        Ref<Marker> m = go.GetComponent<Marker>();
        if (!m) m = go.AddComponent<Marker>();
        return {Ref<Component>(m.get()), "Mark"};
    }

private:
    static void RegisterMarker() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        TypeRegistry::Get().RegisterComponent<Marker>("Marker").Operation("Mark", &Marker::Mark);
    }
};

}  // namespace uitest
