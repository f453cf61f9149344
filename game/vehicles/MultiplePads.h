#pragma once
// MultiplePads: the left and right flight pads worked together from raw multi-touch input. Each
// touch index takes hold of the object a ray from the main camera hits where the touch begins;
// moving a touch that holds the object tagged "leftPad" or "rightPad" moves that pad's knob and
// sets its values (the offset from the pad's centre over the radius, a unit vector beyond the rim);
// ending it puts the knob back and the values to 0. A cancelled touch leaves its pad as it was.
// Diagnostic labels show the touch count, the object taken, the values and the pad let go.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

#include <optional>
#include <vector>

class MultiplePads : public engine::Component {
public:
    static constexpr int kTouches = 100;  // touches handled at once

    float X_L = 0;
    float Y_L = 0;
    float X_R = 0;
    float Y_R = 0;
    engine::Ref<engine::Transform> leftPad;
    engine::Ref<engine::Transform> rightPad;
    engine::Ref<engine::Transform> leftPad_Static;
    engine::Ref<engine::Transform> rightPad_Static;
    float Radi = 0;
    float distCam = 0;  // the own local depth, read before the first frame
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Text> txtS;
    engine::Ref<engine::Text> txtG;
    engine::Ref<engine::Text> txtE;
    std::vector<engine::Ref<engine::GameObject>> grabbed;  // per touch index: the object it holds

protected:
    void Start() override;
    void Update() override;

private:
    struct Side {
        const engine::Ref<engine::Transform>* knob;  // refs, so an empty one is a missing reference
        const engine::Ref<engine::Transform>* centre;
        float* x;
        float* y;
        const char* prefix;
    };
    // The pad of the object a touch holds, by its tag; none for any other object.
    std::optional<Side> SideOf(const engine::GameObject& held);
    void Grab(int index, const engine::Vector2& screenPoint);
    void MovePad(const Side& side, const engine::Vector2& screenPoint);
    void ReleasePad(int index);
};
