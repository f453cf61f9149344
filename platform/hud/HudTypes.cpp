/*
 * Describes the waypoint manager and its marker record to the type registry, field by field, once
 * the core and rendering types have been registered.
 */
#include "platform/hud/HudTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/hud/WaypointManager.h"
#include "platform/rendering/RenderingTypes.h"

namespace engine {

void RegisterHudTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a repeated call returns at once instead of registering the
    // types twice.
    done = true;
    RegisterCoreTypes();
    RegisterRenderingTypes();
    TypeRegistry& r = TypeRegistry::Get();

    r.RegisterRecord<WaypointMarker>("WaypointMarker")
        .Field("target", &WaypointMarker::target)
        .Field("hide", &WaypointMarker::hide)
        .Field("onScreen", &WaypointMarker::onScreen)
        .Field("screenPosition", &WaypointMarker::screenPosition);
    r.RegisterComponent<WaypointManager>("WaypointManager").Field("markers", &WaypointManager::markers);
}

}  // namespace engine
