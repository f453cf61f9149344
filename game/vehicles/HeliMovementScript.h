#pragma once
// HeliMovementScript: the arcade flight model of the helicopter and the jetpack.
//
// Eight on/off controls (forward, back, left, right, up, turn left, down, turn right) come from the
// keyboard, a game pad, or eight on-screen touch areas. Every physics step caps the speed, sets the
// lift along the body's own up axis, pushes the body in its own axes, turns its heading through a
// spring and tilts the visual body into the motion; the body itself never banks or pitches.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
class Texture;
class Transform;
}  // namespace engine

class HeliMovementScript : public engine::Component {
public:
    bool mobile_turned_on = false;    // on-screen touch areas
    bool joystick_turned_on = false;  // game pad (only when the touch areas are off)
    engine::Ref<engine::Rigidbody> ourHeli;             // the own body, taken at creation
    engine::Ref<engine::AudioSource> heliSound;         // child "heli_sound"'s source, taken at creation
    engine::Ref<engine::Animator> animatedGameObject;   // gets "idle"; optional
    engine::Ref<engine::Transform> heliObject;          // the visual body that tilts
    float velocity = 0;
    float upForce = 0;
    int32_t maxForwardSpeed = 10;
    int32_t maxSidewaySpeed = 5;
    float slowDownTime = 0.95f;
    engine::Vector3 velocityToSmoothDampToZero{0};
    float forceUpHover = 450;
    float forceDownHover = -200;
    float sideMovementAmount = 300;
    float movementForwardSpeed = 500;
    float rotationAmount = 2.5f;
    float wantedYRotation = 0;
    float currentYRotation = 0;
    float rotationYVelocity = 0;
    float tiltAmountForward = 0;
    float tiltAmountSideways = 0;
    float tiltVelocityForward = 0;
    float tiltVelocitySideways = 0;
    float tiltMovementSpeed = 0.1f;
    float tiltNoMovementSpeed = 0.3f;
    bool W = false, S = false, A = false, D = false, I = false, J = false, K = false, L = false;
    float Vertical_W = 0;
    float Vertical_S = 0;
    float Horizontal_A = 0;
    float Horizontal_D = 0;
    std::string left_analog_x = "Horizontal";
    std::string left_analog_y = "Vertical";
    std::string right_analog_x = "Horizontal_Right";
    engine::KeyCode downButton = engine::KeyCode::JoystickButton13;
    engine::KeyCode upButton = engine::KeyCode::JoystickButton14;
    // Touch areas in percent of the screen, (x, y) the top-left corner with y from the top.
    engine::Rect wRect{10, 55, 14, 20};
    engine::Rect sRect{10, 80, 14, 20};
    engine::Rect aRect{0, 67.5f, 14, 20};
    engine::Rect dRect{20, 67.5f, 14, 20};
    engine::Rect iRect{76, 55, 14, 20};
    engine::Rect jRect{66, 67.5f, 14, 20};
    engine::Rect kRect{76, 80, 14, 20};
    engine::Rect lRect{86, 67.5f, 14, 20};
    engine::Ref<engine::Texture> Up, Down, Left, Right, UpCam, DownCam, LeftCam, RightCam;
    std::vector<engine::Vector2> PositionMoja{engine::Vector2(0), engine::Vector2(0)};  // first two touches, percent

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGUI() override;

private:
    bool TouchMode() const { return mobile_turned_on; }
    bool PadMode() const { return !mobile_turned_on && joystick_turned_on; }
    void PollInput();
    void CapSpeed(float step);
    void SetLift(float step);
    void MoveSideways(float step);
    void Turn(float step);
    void MoveForward(float step);
    void FollowInputStrengths(float step);
    void ReadTouchAreas();
};
