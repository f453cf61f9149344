#pragma once
namespace engine {
// Adds the tween system to the frame and registers the enumerations that game components' fields
// use (Ease, LoopType), so scene files name them by member. Safe to call more than once.
void RegisterTweenTypes();
}  // namespace engine
