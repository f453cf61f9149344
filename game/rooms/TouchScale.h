#pragma once
// TouchScale: a perspective camera's field of view changed by the mouse wheel (on a device without
// touch) or by a two-finger pinch (fingers coming closer widen the view), within
// [ZoomMinBound, ZoomMaxBound]; afterwards a view below the lower bound is set to 5, above the upper
// to 20.
#include "platform/core/Component.h"
#include "platform/rendering/Camera.h"

class TouchScale : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;  // on the own object, found before the first frame
    float MouseZoomSpeed = 15;
    float TouchZoomSpeed = 0.1f;
    float ZoomMinBound = 5;
    float ZoomMaxBound = 20;

protected:
    void Start() override;
    void Update() override;

private:
    void Zoom(float deltaMagnitudeDiff, float speed);
};
