#pragma once
// Rect: an axis-aligned rectangle given by its corner (x, y) and its size. Which corner depends on
// the space: GUI rectangles start at the top-left of the screen with y down; RectTransform's screen
// rectangles start at the bottom-left with y up. Contains takes the low edges in and the high edges
// out, so two rectangles that share an edge never both contain a point on it.
#include "platform/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
