#pragma once
namespace engine {
// Registers the aeroplane flight controller's component types (PlaneUserControl,
// PlaneControlSurfaces, PlaneEngineAudio, PlaneLandingGear). Safe to call more than once.
void RegisterAeroplaneTypes();
}  // namespace engine
