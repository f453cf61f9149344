#pragma once
// Registers rendering's component and asset types, its scene asset categories ("materials",
// "textures") and its part in the frame. Idempotent.
namespace engine {

void RegisterRenderingTypes();

}  // namespace engine
