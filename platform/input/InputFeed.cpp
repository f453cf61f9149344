/*
 * Turns each call into an InputEvent and appends it to the InputSystem's queue, where it stays
 * until BeginFrame takes it. Nothing is range-checked here: a key or mouse button out of range is
 * dropped later, when its event is applied.
 */
#include "platform/input/InputFeed.h"

#include "platform/input/InputSystem.h"

#include <string>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// The callback sets just the fields its kind of event uses; the others keep InputEvent's defaults.
void Queue(Kind kind, auto&& fill) {
    InputEvent e;
    e.kind = kind;
    fill(e);
    InputSystem::Get().Queue(std::move(e));
}

}  // namespace

void InputFeed::KeyDown(KeyCode key) {
    Queue(Kind::KeyDown, [&](InputEvent& e) { e.key = key; });
}
void InputFeed::KeyUp(KeyCode key) {
    Queue(Kind::KeyUp, [&](InputEvent& e) { e.key = key; });
}
void InputFeed::SetAxis(std::string_view name, float value) {
    Queue(Kind::SetAxis, [&](InputEvent& e) {
        // The event outlives this call, so it has to own the name; the caller's view may be gone
        // by the next frame.
        e.axis = std::string(name);
        e.value = value;
    });
}
void InputFeed::ClearAxis(std::string_view name) {
    Queue(Kind::ClearAxis, [&](InputEvent& e) { e.axis = std::string(name); });
}
void InputFeed::Touch(TouchPhase phase, int finger, float x, float y) {
    Queue(Kind::Touch, [&](InputEvent& e) {
        e.phase = phase;
        e.index = finger;
        e.position = Vector2(x, y);
    });
}
void InputFeed::MousePosition(float x, float y) {
    Queue(Kind::MouseMove, [&](InputEvent& e) { e.position = Vector2(x, y); });
}
void InputFeed::MouseDown(int button) {
    Queue(Kind::MouseDown, [&](InputEvent& e) { e.index = button; });
}
void InputFeed::MouseUp(int button) {
    Queue(Kind::MouseUp, [&](InputEvent& e) { e.index = button; });
}
void InputFeed::Wheel(float v) {
    Queue(Kind::Wheel, [&](InputEvent& e) { e.value = v; });
}

}  // namespace engine
