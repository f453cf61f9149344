#pragma once
namespace engine {
// Registers the physics component types (bodies, 3D and 2D colliders, navigation agents) and their
// enumerations with the type registry, and adds the physics world to the frame. Safe to call more
// than once.
void RegisterPhysicsTypes();
}  // namespace engine
