#pragma once
// RectTransform: where a UI object sits on the screen, beside its Transform. The rule is flat and
// absolute: `anchoredPosition` is the centre of the object's rectangle in screen pixels (from the
// bottom-left corner, y up) and `sizeDelta` its width and height; parents do not offset it, and the
// Transform does not move it. Ray casts hit the rectangle (EventSystem).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{100, 100};

    // The rectangle on the screen; its (x, y) is the bottom-left corner.
    Rect screenRect() const {
        return {anchoredPosition.x - sizeDelta.x / 2, anchoredPosition.y - sizeDelta.y / 2, sizeDelta.x, sizeDelta.y};
    }
    bool Contains(const Vector2& screenPoint) const { return screenRect().Contains(screenPoint); }
};

}  // namespace engine
