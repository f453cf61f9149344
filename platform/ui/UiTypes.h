#pragma once
namespace engine {
// Registers the UI component and asset types (and the Rect record), the scene asset category
// "sprites", and adds the UI system to the frame after the input system. Safe to call more than
// once.
void RegisterUiTypes();
}  // namespace engine
