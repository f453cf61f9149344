#pragma once
namespace engine {
// Registers the on-screen joystick and touchpad input (Touchpad) with the type registry. Safe to
// call more than once.
void RegisterJoystickTypes();
}  // namespace engine
