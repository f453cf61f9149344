#pragma once
namespace engine {
// Registers the engine's own types (GameObject, Component with its `enabled` field, Transform,
// Asset). Safe to call more than once.
void RegisterCoreTypes();
}  // namespace engine
