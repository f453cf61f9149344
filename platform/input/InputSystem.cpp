/*
 * Builds each frame's input state out of queued events. BeginFrame clears the one-frame flags,
 * ages the touches, replays waiting and then new events through Apply and ApplyTouch, and ends
 * with UpdateMouse, which merges the real mouse with the touches. The real mouse is stored apart
 * from the merged one that readers see, so a simulated press never alters the real button. Axis
 * works out its value on demand from this state.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <set>

namespace engine {

InputSystem& InputSystem::Get() {
    static InputSystem system;
    return system;
}

void InputSystem::RunStarted() {
    // The reset drops held keys, set axes and events still queued, and turns
    // simulateMouseWithTouches back on; only the device's touch setting is carried over.
    const bool touch = touchSupported;
    *this = InputSystem();
    touchSupported = touch;
}

void InputSystem::BeginFrame() {
    pressed_.reset();
    released_.reset();
    realMouse_.pressed = {};
    realMouse_.released = {};
    wheel_ = 0;
    // Saved before events are applied, so mouseDelta covers this frame's movement alone.
    previousMousePosition_ = mousePosition_;
    // An ended touch has been readable for its one frame by now. Removing it before the events run
    // lets the same finger begin a new touch in this frame.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0);
    }

    // Events held back last frame go ahead of the new ones, which keeps each finger's events in
    // order.
    std::vector<InputEvent> events = std::move(waiting_);
    waiting_.clear();
    events.insert(events.end(), std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    queue_.clear();
    std::set<int> waitingFingers;  // once one event of a finger waits, its later ones wait behind it
    // If Began, Moved and Ended of one finger arrive together, this frame shows Began and the
    // other two wait. The next frame applies both and reads Ended with the movement included, and
    // the frame after that drops the touch.
    for (InputEvent& e : events) {
        if (e.kind != InputEvent::Kind::Touch) {
            Apply(e);
        } else if (waitingFingers.count(e.index) || !ApplyTouch(e)) {
            waitingFingers.insert(e.index);
            waiting_.push_back(std::move(e));
        }
    }
    // Has to come last, as it reads the touches and real mouse state that the events above have
    // just set.
    UpdateMouse();
}

void InputSystem::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp: {
        // The code indexes the bitsets below, so None and numbers outside the range are dropped
        // first.
        if (!InRange(e.key)) return;
        const int k = static_cast<int>(e.key);
        const bool down = e.kind == K::KeyDown;
        if (held_[k] == down) return;
        held_[k] = down;
        (down ? pressed_ : released_)[k] = true;
        return;
    }
    case K::MouseDown:
    case K::MouseUp: {
        if (e.index < 0 || e.index >= kMouseButtons) return;
        const bool down = e.kind == K::MouseDown;
        if (realMouse_.held[e.index] == down) return;
        realMouse_.held[e.index] = down;
        (down ? realMouse_.pressed : realMouse_.released)[e.index] = true;
        return;
    }
    case K::MouseMove: realMousePosition_ = e.position; return;
    case K::Wheel: wheel_ += e.value; return;
    case K::SetAxis: axes_[e.axis] = e.value; return;
    case K::ClearAxis: axes_.erase(e.axis); return;
    case K::Touch: return;
    }
}

bool InputSystem::ApplyTouch(const InputEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.index; });
    const bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
    if (it == touches_.end()) {
        if (!ending) touches_.push_back({e.index, TouchPhase::Began, e.position, Vector2(0)});
        return true;
    }
    Touch& t = *it;
    // These phases must stay visible for a whole frame, so the event is refused and BeginFrame
    // keeps it for the next one.
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return false;
    if (e.phase == TouchPhase::Began) {
        t = {e.index, TouchPhase::Began, e.position, Vector2(0)};
        return true;
    }
    // Measured from the last applied position, so moves from x 10 to 14 and then 20 add up to 4 +
    // 6 = 10.
    t.deltaPosition += e.position - t.position;
    t.position = e.position;
    // A Stationary event after a move in the same frame leaves the phase at Moved.
    if (e.phase != TouchPhase::Stationary) t.phase = e.phase;
    return true;
}

void InputSystem::UpdateMouse() {
    const bool touchDown = simulateMouseWithTouches &&
                           std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
                               return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
                           });
    mouse_ = realMouse_;
    mouse_.held[0] = realMouse_.held[0] || touchDown;
    // Touches send no button events, so the press and release are found by comparing touchDown
    // with last frame's touchButtonHeld_. That field may be updated only after both comparisons.
    mouse_.pressed[0] = realMouse_.pressed[0] || (touchDown && !touchButtonHeld_);
    mouse_.released[0] = realMouse_.released[0] || (!touchDown && touchButtonHeld_);
    touchButtonHeld_ = touchDown;
    // A touch that has just ended is still in the list, so the simulated release of a single
    // finger is reported where it lifted.
    mousePosition_ = simulateMouseWithTouches && !touches_.empty() ? touches_.front().position : realMousePosition_;
}

float InputSystem::Axis(std::string_view name) const {
    // A set value wins even when it is 0; only ClearAxis brings the keys or mouse back.
    if (auto it = axes_.find(name); it != axes_.end()) return it->second;
    auto keys = [&](KeyCode plus, KeyCode plusArrow, KeyCode minus, KeyCode minusArrow) {
        // Opposite keys cancel out: D with A gives 1 - 1 = 0, while D with RightArrow still gives
        // 1.
        return float((Held(plus) || Held(plusArrow) ? 1 : 0) - (Held(minus) || Held(minusArrow) ? 1 : 0));
    };
    if (name == "Horizontal") return keys(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
    if (name == "Vertical") return keys(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
    if (name == "Mouse X") return mouseDelta().x * kMouseAxisScale;
    if (name == "Mouse Y") return mouseDelta().y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return wheel_;
    return 0;
}

}  // namespace engine
