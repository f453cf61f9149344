/*
 * Turns pointer drags into X and Y, measured from a centre that Start records once, so moving the
 * pad later does not move that centre.
 */
#include "game/vehicles/Pad.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/EventSystem.h"

#include <glm/geometric.hpp>

using namespace engine;

void Pad::Start() { initialPos = topPad->position(); }

void Pad::OnDrag() {
    const Vector3 m(EventSystem::pointerPosition(), 0);
    const float a = glm::distance(initialPos, m);
    // With radius 70, an offset of (35, 0) gives X = 0.5. An offset of (60, 80) has a = 100, so
    // the knob stops at (42, 56) and the values are (0.6, 0.8).
    if (a <= Radi) {
        topPad->SetPosition(m);
        X = (m.x - initialPos.x) / Radi;
        Y = (m.y - initialPos.y) / Radi;
    } else {
        topPad->SetPosition(initialPos + (m - initialPos) / a * Radi);
        X = (m.x - initialPos.x) / a;
        Y = (m.y - initialPos.y) / a;
    }
}

void Pad::OnPointerUp() {
    topPad->SetPosition(initialPos);
    X = 0;
    Y = 0;
}

void RegisterPad() {
    TypeRegistry::Get()
        .RegisterComponent<Pad>("Pad")
        .Field("topPad", &Pad::topPad)
        .Field("initialPos", &Pad::initialPos)
        .Field("Radi", &Pad::Radi)
        .Field("X", &Pad::X)
        .Field("Y", &Pad::Y)
        .Operation("OnDrag", &Pad::OnDrag)
        .Operation("OnPointerUp", &Pad::OnPointerUp);
}
