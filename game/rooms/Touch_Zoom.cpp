/*
 * Pans and zooms an orthographic camera straight from the touches of the current frame. Update
 * lets Pan follow touch 0, adds Zoom when exactly two fingers are down, and limits the size last,
 * after any change Zoom made. Pan carries oldMidpoint from frame to frame, while Zoom works out
 * its values anew from the touches' own deltas.
 */
#include "game/rooms/Touch_Zoom.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

#include <glm/geometric.hpp>

#include <algorithm>

using namespace engine;

namespace {

// Vectors closer than this (squared) count as equal, as the engine's vector comparison has it.
constexpr float kSameSquared = 9.9999994e-11f;

float SquaredLength(const Vector3& v) { return glm::dot(v, v); }

}  // namespace

void Touch_Zoom::Start() { mainCamera = GetComponent<Camera>(); }

void Touch_Zoom::Update() {
    if (Input::touchCount() == 0) return;
    Pan();
    if (Input::touchCount() == 2) Zoom();
    // Runs on every frame with a touch, even a single finger, so a size set out of range elsewhere
    // is pulled back here too.
    mainCamera->orthographicSize = std::clamp(mainCamera->orthographicSize, -850.f, 900.f);
}

// The first position after start only takes the place of the origin, so nothing jumps; a new
// finger begins in the began phase, which only moves the remembered position.
void Touch_Zoom::Pan() {
    const Touch touch = Input::GetTouch(0);
    const Vector3 p(touch.position, 0);
    if (SquaredLength(p - oldMidpoint) < kSameSquared) return;
    if (SquaredLength(oldMidpoint) < kSameSquared) oldMidpoint = p;
    // Screen x maps to world x and screen y to world z, with the height kept: a finger going from
    // (100, 200) to (110, 195) shifts the camera by (-10, 0, 5).
    if (touch.phase == TouchPhase::Moved)
        transform().SetPosition(transform().position() + Vector3(oldMidpoint.x - p.x, 0, oldMidpoint.y - p.y));
    oldMidpoint = Vector3(p.x, p.y, 0);
}

void Touch_Zoom::Zoom() {
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    const Vector2 firstPrev = first.position - first.deltaPosition;
    const Vector2 secondPrev = second.position - second.deltaPosition;
    touchesPrevPosDifference = glm::length(firstPrev - secondPrev);
    touchesCurPosDifference = glm::length(first.position - second.position);
    // Deltas of (3, 0) and (-3, 0) differ by 6, a step of 0.6 at the default speed; two fingers
    // moving in parallel give 0. The length has no sign, so the two distances below choose the
    // direction.
    zoomModifier = glm::length(first.deltaPosition - second.deltaPosition) * zoomModifierSpeed;
    if (touchesPrevPosDifference > touchesCurPosDifference) mainCamera->orthographicSize -= zoomModifier;
    if (touchesPrevPosDifference < touchesCurPosDifference) mainCamera->orthographicSize += zoomModifier;
}

void RegisterTouch_Zoom() {
    TypeRegistry::Get()
        .RegisterComponent<Touch_Zoom>("Touch_Zoom")
        .Field("mainCamera", &Touch_Zoom::mainCamera)
        .Field("zoomModifierSpeed", &Touch_Zoom::zoomModifierSpeed)
        .Field("oldMidpoint", &Touch_Zoom::oldMidpoint)
        .Field("firstTouchPrevPos", &Touch_Zoom::firstTouchPrevPos)
        .Field("secondTouchPrevPos", &Touch_Zoom::secondTouchPrevPos)
        .Field("touchesPrevPosDifference", &Touch_Zoom::touchesPrevPosDifference)
        .Field("touchesCurPosDifference", &Touch_Zoom::touchesCurPosDifference)
        .Field("zoomModifier", &Touch_Zoom::zoomModifier);
}
