/*
 * Turns each frame's touches and mouse button into pointer events, and holds the canvas and event
 * system lists that ray casts use. BeginFrame passes every pointer to Handle, which remembers the
 * object pressed under the pointer's id and sends drag, up and click to that object, wherever the
 * pointer has moved since.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace engine {
namespace {

void Send(GameObject& target, SceneEvent EventTrigger::*event) {
    for (const auto& trigger : target.GetComponents<EventTrigger>())
        if (trigger->isActiveAndEnabled()) ((*trigger).*event).Invoke();
}

}  // namespace

UiSystem& UiSystem::Get() {
    static UiSystem system;
    return system;
}

void UiSystem::AddEventSystem(EventSystem& e) {
    // Adding one twice keeps its single entry and its place; the front entry is the current event
    // system.
    if (std::find(eventSystems_.begin(), eventSystems_.end(), &e) == eventSystems_.end()) eventSystems_.push_back(&e);
}

void UiSystem::RemoveEventSystem(EventSystem& e) { std::erase(eventSystems_, &e); }

void UiSystem::AddCanvas(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

void UiSystem::RemoveCanvas(Canvas& c) { std::erase(canvases_, &c); }

// The instance is static and its lists hold plain pointers, so they are emptied before a new run
// registers its own objects.
void UiSystem::RunStarted() {
    eventSystems_.clear();
    canvases_.clear();
    pointers_.clear();
    dispatching_.reset();
    GUI::Reset();
}

void UiSystem::BeginFrame() {
    GUI::BeginFrame();
    EventSystem* system = EventSystem::current();
    if (!system) {
        // Presses in progress are forgotten without an up event, so a later lift finds no pointer
        // and does nothing.
        pointers_.clear();
        return;
    }
    for (const Touch& t : Input::touches()) Handle(*system, t.fingerId, t.phase, t.position);
    // Touches reported as the mouse are already pointers of their own.
    if (Input::touchCount() > 0 && Input::simulateMouseWithTouches()) return;
    const Vector2 mouse(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) Handle(*system, kMousePointer, TouchPhase::Began, mouse);
    // Sent on every frame the button is held; Handle drops it when the position is unchanged, as
    // in the frame of the press itself.
    if (Input::GetMouseButton(0)) Handle(*system, kMousePointer, TouchPhase::Moved, mouse);
    if (Input::GetMouseButtonUp(0)) Handle(*system, kMousePointer, TouchPhase::Ended, mouse);
}

void UiSystem::Handle(EventSystem& system, int id, TouchPhase phase, const Vector2& position) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == id; });
    // Lets the handlers called below read this pointer's place through
    // EventSystem::pointerPosition().
    dispatching_ = position;
    switch (phase) {
    case TouchPhase::Began: {
        GameObject* target = EventSystem::TapTarget(system.RaycastAll(position));
        // A second press with the same id replaces the first, which then gets no up event.
        if (it != pointers_.end()) pointers_.erase(it);
        // Stored even without a target, so dragging onto a control later does not press it.
        pointers_.push_back({id, Ref<GameObject>(target), position});
        if (target) Send(*target, &EventTrigger::onPointerDown);
        break;
    }
    case TouchPhase::Moved:
        if (it != pointers_.end() && it->last != position) {
            it->last = position;
            if (it->target) Send(*it->target, &EventTrigger::onDrag);
        }
        break;
    case TouchPhase::Stationary: break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
        if (it == pointers_.end()) break;
        // Copied because the erase below destroys the entry that holds it.
        Ref<GameObject> target = it->target;
        pointers_.erase(it);
        if (!target) break;
        Send(*target, &EventTrigger::onPointerUp);
        // The cast is made after the onPointerUp handlers, so UI they hide or move counts. A
        // canceled touch stops short of the click.
        if (phase == TouchPhase::Ended && EventSystem::TapTarget(system.RaycastAll(position)) == target.get()) {
            for (const auto& control : target->GetComponents<Selectable>()) control->Click();
            Send(*target, &EventTrigger::onPointerClick);
        }
        break;
    }
    }
    dispatching_.reset();
}

}  // namespace engine
