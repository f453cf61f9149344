/*
 * Schedules its own object's removal at Start, with the delay taken from the registered field.
 */
#include "game/world/Destroy_Time.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

void Destroy_Time::Start() { engine::Destroy(gameObject(), Destroy_MyTime); }

void RegisterDestroy_Time() {
    engine::TypeRegistry::Get()
        .RegisterComponent<Destroy_Time>("Destroy_Time")
        .Field("Destroy_MyTime", &Destroy_Time::Destroy_MyTime);
}
