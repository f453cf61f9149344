/*
 * Registers the multi-touch helicopter under its name, with HeliPadFlight as its base and `pads`
 * as its field.
 */
#include "game/vehicles/HeliMovement_MultiplePads.h"

#include "platform/core/TypeRegistry.h"

void RegisterHeliMovement_MultiplePads() {
    engine::TypeRegistry::Get()
        .RegisterComponent<HeliMovement_MultiplePads, HeliPadFlight>("HeliMovement_MultiplePads")
        .Field("pads", &HeliMovement_MultiplePads::pads);
}
