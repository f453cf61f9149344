#pragma once
// Graphic: something a canvas draws (an image or a text). Only graphics are hit by pointer ray
// casts, and only while enabled and with `raycastTarget` set.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Colors::white;
    bool raycastTarget = true;

protected:
    Graphic() = default;
};

}  // namespace engine
