#pragma once
namespace engine {
// Adds the input system to the frame and registers the KeyCode enumeration (for key fields of game
// components). Safe to call more than once.
void RegisterInputTypes();
}  // namespace engine
