#pragma once
// Registers animation's component types (with the records of an animator's states) and its part in
// the frame. Idempotent.
namespace engine {

void RegisterAnimationTypes();

}  // namespace engine
