/*
 * Turns axis and key readings into a ground direction for the CharacterMotor on the same object.
 * Each frame the axes weigh a forward and a right vector, and the clamped sum is kept in move and
 * passed on; the motor does the walking in its own Update.
 */
#include "platform/character/CharacterInput.h"

#include "platform/character/CharacterMotor.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"

namespace engine {

namespace {
// An axis with an empty name reads as 0 and is never looked up in Input.
float ReadAxis(const std::string& name) { return name.empty() ? 0.f : Input::GetAxis(name); }

Vector3 Flat(const Vector3& v) { return Normalized(Vector3(v.x, 0, v.z)); }
}  // namespace

void CharacterInput::Update() {
    const float h = ReadAxis(horizontalAxis);
    const float v = ReadAxis(verticalAxis);
    Vector3 forward(0, 0, 1), right(1, 0, 0);
    if (Ref<Camera> camera = cameraRelative ? Camera::main() : Ref<Camera>()) {
        const Vector3 f = Flat(camera->transform().forward());
        const Vector3 r = Flat(camera->transform().right());
        // A camera looking straight down or up has no heading: world axes then.
        if (SqrMagnitude(f) > 0 && SqrMagnitude(r) > 0) {
            forward = f;
            right = r;
        }
    }
    // Without the clamp diagonals would be faster: h = 1 and v = 1 give length 1.41, cut here to
    // about 0.71 on each axis.
    move = ClampMagnitude(forward * v + right * h, 1);
    Ref<CharacterMotor> motor = GetComponent<CharacterMotor>();
    if (!motor) return;
    motor->Move(move);
    if (!jumpKey.empty() && Input::GetKeyDown(jumpKey)) motor->Jump();
}

void CharacterInput::OnDisable() {
    // The motor keeps its last direction until told otherwise, so without this Stop the character
    // would walk on.
    move = Vector3(0);
    if (Ref<CharacterMotor> motor = GetComponent<CharacterMotor>()) motor->Stop();
}

}  // namespace engine
