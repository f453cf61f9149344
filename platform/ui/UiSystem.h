#pragma once
// UiSystem: the UI's part of the frame. At the start of each frame, after input has taken its
// events, it clears the GUI calls of the last frame and sends the pointers' events to the UI
// (EventSystem.h gives the rules). It keeps the enabled event systems, in the order they were
// enabled, and the enabled canvases, so ray casts walk only the UI.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/input/Touch.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class EventSystem;

class UiSystem final : public EngineSystem {
public:
    static UiSystem& Get();

    const std::vector<EventSystem*>& eventSystems() const { return eventSystems_; }
    void AddEventSystem(EventSystem& e);
    void RemoveEventSystem(EventSystem& e);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void AddCanvas(Canvas& c);
    void RemoveCanvas(Canvas& c);
    std::optional<Vector2> dispatchingPointer() const { return dispatching_; }

    void RunStarted() override;
    void BeginFrame() override;

private:
    static constexpr int kMousePointer = -1;
    struct Pointer {
        int id;
        Ref<GameObject> target;  // what the pointer went down on
        Vector2 last;
    };
    void Handle(EventSystem& system, int id, TouchPhase phase, const Vector2& position);

    std::vector<EventSystem*> eventSystems_;
    std::vector<Canvas*> canvases_;
    std::vector<Pointer> pointers_;
    std::optional<Vector2> dispatching_;
};

}  // namespace engine
