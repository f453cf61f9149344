#pragma once
// Pad: one on-screen flight pad in screen pixels, driven by the pointer events the scene binds to
// it (OnDrag, OnPointerUp). Dragging puts the knob at the pointer, or on the rim beyond it, and sets
// X and Y to the offset over the radius (a unit vector beyond the rim); letting go centres it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

class Pad : public engine::Component {
public:
    engine::Ref<engine::Transform> topPad;  // the knob
    engine::Vector3 initialPos{0};          // the centre: the knob's position before the first frame
    float Radi = 70;
    float X = 0;
    float Y = 0;

    void OnDrag();
    void OnPointerUp();

protected:
    void Start() override;
};
