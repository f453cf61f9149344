/*
 * Turns one finger's movement into two axis values. Update claims a finger that begins inside the
 * area, follows it by fingerId and lets go when it ends or disappears, while the axis getters use
 * held() to choose between those values and the named axes.
 */
#include "platform/joystick/Touchpad.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float Touchpad::HorizontalAxis() const { return held() ? horizontalValue : Input::GetAxis(horizontalAxisName); }

float Touchpad::VerticalAxis() const { return held() ? verticalValue : Input::GetAxis(verticalAxisName); }

bool Touchpad::Covers(const Vector2& screenPoint) const {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    return !rect || rect->Contains(screenPoint);
}

void Touchpad::Release() {
    // held() tests this field, so -1 also switches the getters back to the named axes.
    fingerId = -1;
    horizontalValue = verticalValue = 0;
}

void Touchpad::Update() {
    for (const Touch& touch : Input::touches()) {
        if (held() && touch.fingerId != fingerId) continue;
        if (!held()) {
            if (touch.phase != TouchPhase::Began || !Covers(touch.position)) continue;
            fingerId = touch.fingerId;
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release();
            return;
        }
        // A newly begun touch has zero movement, so claiming a finger starts the pad at 0.
        horizontalValue = touch.deltaPosition.x * Xsensitivity;
        verticalValue = touch.deltaPosition.y * Ysensitivity;
        return;
    }
    // The holding finger is gone from the list without an end seen: let go.
    if (held()) Release();
}

void Touchpad::OnDisable() { Release(); }

}  // namespace engine
