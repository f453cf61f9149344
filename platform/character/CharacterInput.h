#pragma once
// CharacterInput: the user-input part of the third-person controller. Every frame an enabled
// CharacterInput on an active object reads the movement axes and hands the walking direction to the
// CharacterMotor on its object: relative to the main camera's heading when cameraRelative is set
// and there is a main camera (forward is the camera's forward flattened onto the ground), else in
// world axes (vertical axis along +z, horizontal along +x). The length is clamped to 1. A press of
// the jump key makes the motor jump.
//
// Disabling it stops the motor (the character stays where it is, without control); enabling it gives
// control back from the next frame.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <string>

namespace engine {

class CharacterInput final : public Component {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string jumpKey = "Space";  // a key name as Input::GetKey takes it; empty: no jumping
    bool cameraRelative = true;

    // Run-time state: the walking direction handed to the motor in the last frame.
    Vector3 move{0};

protected:
    void Update() override;
    void OnDisable() override;

private:
    friend void RegisterCharacterTypes();
};

}  // namespace engine
