#pragma once
namespace engine {
// Registers the character controllers (the third-person CharacterInput and CharacterMotor, and
// StateCharacterController) with the type registry. Safe to call more than once.
void RegisterCharacterTypes();
}  // namespace engine
