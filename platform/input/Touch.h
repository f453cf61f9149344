#pragma once
// One finger on the screen as the game reads it in a frame. Positions are screen pixels from the
// bottom-left corner, y up.
#include "platform/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0};
    Vector2 deltaPosition{0};  // movement since the last frame
};

}  // namespace engine
