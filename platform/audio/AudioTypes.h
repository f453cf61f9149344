#pragma once
// Registers audio's component and asset types, its scene asset category ("clips") and its part in
// the frame. Idempotent.
namespace engine {

void RegisterAudioTypes();

}  // namespace engine
