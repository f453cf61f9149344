#pragma once
// A fresh application run with the UI registered, helpers that build canvases and UI objects in
// code, and a component whose operation records its calls for scene-bound events.
#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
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
#include <vector>

namespace uitest {

using namespace engine;

// Every call of Mark, as the recorder's object name.
inline std::vector<std::string> calls;

class Marker : public Component {
public:
    void Mark() { calls.push_back(gameObject().name); }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        RegisterCoreTypes();
        RegisterUiTypes();
        static bool registered = false;
        if (!registered) {
            TypeRegistry::Get().RegisterComponent<Marker>("Marker").Operation("Mark", &Marker::Mark);
            registered = true;
        }
        World::Current().BeginRun();
        calls.clear();
    }
    void TearDown() override {
        Trace::SetSink(nullptr);
        World::Current().EndRun();
    }
    static void Frame() { World::Current().Frame(1.f / 60); }

    static GameObject& NewObject(const std::string& name, GameObject* parent = nullptr) {
        GameObject& go = *GameObject::Create(name);
        if (parent) go.transform().SetParent(&parent->transform());
        return go;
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
};

}  // namespace uitest
