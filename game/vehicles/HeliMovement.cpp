/*
 * Registers the two-pad helicopter on top of HeliPadFlight, adding only its pad references.
 */
#include "game/vehicles/HeliMovement.h"

#include "platform/core/TypeRegistry.h"

void RegisterHeliMovement() {
    engine::TypeRegistry::Get()
        .RegisterComponent<HeliMovement, HeliPadFlight>("HeliMovement")
        .Field("leftPad", &HeliMovement::leftPad)
        .Field("rightPad", &HeliMovement::rightPad);
}
