#pragma once
// Touch_Zoom: the map view's orthographic camera, moved by the fingers. Touch 0 pans it on the
// ground plane (a pixel of finger movement is a world unit, the map following the finger); with
// exactly two touches, pinching in shrinks the orthographic size and spreading grows it. The size is
// kept within [-850, 900].
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/rendering/Camera.h"

class Touch_Zoom : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;  // on the own object, found before the first frame
    float zoomModifierSpeed = 0.1f;
    engine::Vector3 oldMidpoint{0};  // touch 0's position in the previous frame that moved it
    float firstTouchPrevPos = 0;
    float secondTouchPrevPos = 0;
    float touchesPrevPosDifference = 0;
    float touchesCurPosDifference = 0;
    float zoomModifier = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Pan();
    void Zoom();
};
