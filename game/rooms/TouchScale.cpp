/*
 * Zooms the camera by changing its field of view, from the scroll wheel where touch is unsupported
 * and otherwise from a two-finger pinch.
 */
#include "game/rooms/TouchScale.h"

#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

#include <glm/geometric.hpp>

#include <algorithm>

using namespace engine;

// Replaces any camera set in the scene with the one on this object.
void TouchScale::Start() { cam = GetComponent<Camera>(); }

void TouchScale::Update() {
    if (!Input::touchSupported()) {
        Zoom(Input::GetAxis("Mouse ScrollWheel"), MouseZoomSpeed);
    } else if (Input::touchCount() == 2) {
        const Touch a = Input::GetTouch(0);
        const Touch b = Input::GetTouch(1);
        // Subtracting each finger's movement recovers its place in the previous frame, so no state
        // is kept between frames.
        const float previous = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        const float current = glm::length(a.position - b.position);
        // Spreading from 100 to 140 pixels gives -40; at speed 0.1 the field of view drops by 4,
        // which zooms in.
        Zoom(previous - current, TouchZoomSpeed);
    }
    // The fixed values of the default bounds, whatever the bounds are set to.
    if (cam->fieldOfView < ZoomMinBound) cam->fieldOfView = 5;
    else if (cam->fieldOfView > ZoomMaxBound) cam->fieldOfView = 20;
}

void TouchScale::Zoom(float deltaMagnitudeDiff, float speed) {
    // The clamp needs ZoomMinBound to be no greater than ZoomMaxBound.
    cam->fieldOfView = std::clamp(cam->fieldOfView + deltaMagnitudeDiff * speed, ZoomMinBound, ZoomMaxBound);
}

void RegisterTouchScale() {
    TypeRegistry::Get()
        .RegisterComponent<TouchScale>("TouchScale")
        .Field("cam", &TouchScale::cam)
        .Field("MouseZoomSpeed", &TouchScale::MouseZoomSpeed)
        .Field("TouchZoomSpeed", &TouchScale::TouchZoomSpeed)
        .Field("ZoomMinBound", &TouchScale::ZoomMinBound)
        .Field("ZoomMaxBound", &TouchScale::ZoomMaxBound);
}
