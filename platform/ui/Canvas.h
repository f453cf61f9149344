#pragma once
// Canvas: the root of a piece of on-screen UI. A disabled canvas hides everything under it: its
// graphics are not hit by ray casts and its buttons ignore taps. Among root canvases (those with no
// canvas above them) a higher sortingOrder is drawn on top; equal orders stack in hierarchy order.
#include "platform/core/Component.h"

namespace engine {

class GameObject;

class Canvas : public Component {
public:
    int sortingOrder = 0;

    // False when a disabled canvas sits on the object or above it.
    static bool Shows(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
