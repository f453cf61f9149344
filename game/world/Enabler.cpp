/*
 * Hides a list of objects at Start and shows them together when a timer runs out.
 */
#include "game/world/Enabler.h"

#include "platform/core/TypeRegistry.h"

void Enabler::Start() {
    for (auto& object : enable) object->SetActive(false);
    // ShowAll is invoked by name, which must match the operation registered below.
    Invoke("ShowAll", seconds);
}

void Enabler::ShowAll() {
    for (auto& object : enable) object->SetActive(true);
}

void RegisterEnabler() {
    engine::TypeRegistry::Get()
        .RegisterComponent<Enabler>("Enabler")
        .Field("seconds", &Enabler::seconds)
        .Field("enable", &Enabler::enable)
        .Operation("ShowAll", &Enabler::ShowAll);
}
