#pragma once
namespace engine {
// Registers the waypoint-marker HUD (WaypointManager and its marker record) with the type registry.
// Safe to call more than once.
void RegisterHudTypes();
}  // namespace engine
