/*
 * Feeds the touchpad's horizontal axis to the free-look camera once per frame.
 */
#include "game/rooms/CinemTouch.h"

#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

using namespace engine;

// Assigned, not accumulated: an axis of 3 over 0.02 s at speed 10 gives 0.6, and an axis of 0
// gives 0.
void CinemTouch::LateUpdate() { freeLook->xAxisValue = touchpad->HorizontalAxis() * Time::deltaTime * speed; }

void RegisterCinemTouch() {
    TypeRegistry::Get()
        .RegisterComponent<CinemTouch>("CinemTouch")
        .Field("touchpad", &CinemTouch::touchpad)
        .Field("freeLook", &CinemTouch::freeLook)
        .Field("speed", &CinemTouch::speed);
}
