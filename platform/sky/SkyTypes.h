#pragma once
namespace engine {
// Registers the sky system (SkyController) with the type registry. Safe to call more than once.
void RegisterSkyTypes();
}  // namespace engine
