#pragma once
namespace engine {
// Registers the virtual-camera library (CameraBrain, VirtualCamera, FreeLookCamera) with the type
// registry. Safe to call more than once.
void RegisterVcamTypes();
}  // namespace engine
