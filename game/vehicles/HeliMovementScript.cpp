/*
 * Turns eight direction flags into flight. Keyboard and pad set the flags once per frame, touches
 * at the end of a physics step, and the physics step alone acts on them. Each step limits the
 * speed, chooses the lift, works out sideways push, turn and forward push, and last applies the
 * lift and the rotations. The body turns only by heading while the visible model also tilts, so
 * forces given in the body's own axes stay level. The chase camera reads `currentYRotation` for
 * its view.
 */
#include "game/vehicles/HeliMovementScript.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Screen.h"
#include "platform/rendering/Texture.h"
#include "platform/ui/GUI.h"

#include <algorithm>

using namespace engine;

namespace {

// The hover lifts of the movement rules; the odd thousandths tell which rule set them.
constexpr float kHoverLift = 98;
constexpr float kMovingLift = 98.001f;
constexpr float kSidewaysLift = 98.002f;
constexpr float kMovingTurningSidewaysLift = 98.003f;
constexpr float kMovingTurningLift = 98.005f;
constexpr float kHeadingSmoothTime = 0.25f;
// Degrees at full input strength; a strength of 0.5 aims for 10.
constexpr float kMaxTilt = 20;

}  // namespace

// Body and sound are looked up here, replacing any assigned ones. The sound is optional, since the
// physics step tests it before use.
void HeliMovementScript::Awake() {
    ourHeli = GetComponent<Rigidbody>();
    Transform* soundObject = transform().Find("heli_sound");
    heliSound = soundObject ? soundObject->gameObject().GetComponent<AudioSource>() : Ref<AudioSource>();
    if (!heliSound)
        Debug::Log("HeliMovementScript on '" + gameObject().Path() +
                   "': no audio source on a child \"heli_sound\"; flying without rotor sound");
}

void HeliMovementScript::Update() { PollInput(); }

void HeliMovementScript::PollInput() {
    if (TouchMode()) return;  // the physics step reads the touches
    if (PadMode()) {
        const float vertical = Input::GetAxisRaw("Vertical");
        const float horizontal = Input::GetAxisRaw("Horizontal");
        // Opposite flags exclude each other on a pad, because both come from the sign of one axis;
        // on the keyboard both can be held.
        W = vertical > 0;
        S = vertical < 0;
        D = horizontal > 0;
        A = horizontal < 0;
        K = Input::GetKey(downButton);
        I = Input::GetKey(upButton);
        return;  // turning comes from the right stick, J and L keep their values
    }
    W = Input::GetKey(KeyCode::W);
    S = Input::GetKey(KeyCode::S);
    A = Input::GetKey(KeyCode::A);
    D = Input::GetKey(KeyCode::D);
    I = Input::GetKey(KeyCode::I);
    J = Input::GetKey(KeyCode::J);
    K = Input::GetKey(KeyCode::K);
    L = Input::GetKey(KeyCode::L);
}

// Steps 2 to 8 read the input strengths and touch controls of the previous step; steps 9 and 10
// refresh them for the next one.
void HeliMovementScript::FixedUpdate() {
    const float step = Time::fixedDeltaTime;
    velocity = Magnitude(ourHeli->velocity);
    CapSpeed(step);
    SetLift(step);
    MoveSideways(step);
    Turn(step);
    MoveForward(step);
    velocity = Magnitude(ourHeli->velocity);
    // Rises slowly with speed: 1.2 at rest, 1.25 at a speed of 50.
    if (heliSound) heliSound->pitch = 1.2f + velocity / 1000;
    if (animatedGameObject) animatedGameObject->SetBool("idle", velocity <= 1);
    FollowInputStrengths(step);
    if (TouchMode()) ReadTouchAreas();
    ourHeli->AddRelativeForce(Vector3(0, upForce, 0));
    // Sets the whole rotation, so pitch or roll picked up in a collision is wiped each step and
    // the lift keeps pointing straight up.
    ourHeli->SetRotation(Euler(0, currentYRotation, 0));
    heliObject->SetRotation(Euler(tiltAmountForward, currentYRotation, tiltAmountSideways));
}

// Above the limit the excess fades instead of being cut: with a step of 0.02, t is 0.1, so a speed
// of 20 against a limit of 10 is clamped to 19. Below the limit the clamp lies above the present
// speed and changes nothing. Forward or back takes precedence over sideways. With no direction
// held the whole velocity is damped, its vertical part included, even while climbing.
void HeliMovementScript::CapSpeed(float step) {
    Rigidbody& body = *ourHeli;
    const bool forwardOrBack = W || S;
    const bool sideways = A || D;
    const float speed = Magnitude(body.velocity);
    const float t = Clamp01(5 * step);
    if (forwardOrBack)
        body.velocity = ClampMagnitude(body.velocity, Lerp(speed, static_cast<float>(maxForwardSpeed), t));
    else if (sideways)
        body.velocity = ClampMagnitude(body.velocity, Lerp(speed, static_cast<float>(maxSidewaySpeed), t));
    else
        body.velocity = SmoothDamp(body.velocity, Vector3(0), velocityToSmoothDampToZero, slowDownTime, Infinity, step);
}

// Later rules override earlier ones; up and down always win.
void HeliMovementScript::SetLift(float step) {
    const bool moving = W || S || A || D;
    const bool turning = J || L;
    if (moving && !(I || K)) {
        Rigidbody& body = *ourHeli;
        body.velocity.y = Lerp(body.velocity.y, 0.f, 5 * step);
        upForce = turning ? kMovingTurningLift : kMovingLift;
    }
    if ((A || D) && !(W && S)) upForce = kSidewaysLift;
    // W, A and J together pass through 98.005 and 98.002 before ending at 98.003 here.
    if ((W || S) && (A || D) && turning) upForce = kMovingTurningSidewaysLift;
    if (I)
        upForce = forceUpHover;
    else if (K)
        upForce = forceDownHover;
    else if (!moving)
        upForce = kHoverLift;
}

// The strengths carry the sign. With keys Horizontal_A runs toward -1, so the shared formula tilts
// toward +20, while Horizontal_D tilts toward -20. All branches share tiltVelocitySideways, which
// keeps the tilt smooth when the direction changes.
void HeliMovementScript::MoveSideways(float step) {
    if (A) {
        ourHeli->AddRelativeForce(Vector3(Horizontal_A * sideMovementAmount, 0, 0));
        tiltAmountSideways = SmoothDamp(tiltAmountSideways, -kMaxTilt * Horizontal_A, tiltVelocitySideways,
                                        tiltMovementSpeed, Infinity, step);
    }
    if (D) {
        ourHeli->AddRelativeForce(Vector3(Horizontal_D * sideMovementAmount, 0, 0));
        tiltAmountSideways = SmoothDamp(tiltAmountSideways, -kMaxTilt * Horizontal_D, tiltVelocitySideways,
                                        tiltMovementSpeed, Infinity, step);
    }
    if (!A && !D)
        tiltAmountSideways = SmoothDamp(tiltAmountSideways, 0.f, tiltVelocitySideways, tiltNoMovementSpeed, Infinity, step);
}

// The wanted heading moves by a fixed amount per physics step: 2 per step makes 100 degrees in
// fifty steps. Neither heading is wrapped at 360; wrapping only one would swing the helicopter
// back through a full turn.
void HeliMovementScript::Turn(float step) {
    if (PadMode()) {
        wantedYRotation += rotationAmount * Input::GetAxis(right_analog_x);
    } else {
        if (J) wantedYRotation -= rotationAmount;
        if (L) wantedYRotation += rotationAmount;
    }
    currentYRotation = SmoothDamp(currentYRotation, wantedYRotation, rotationYVelocity, kHeadingSmoothTime, Infinity, step);
}

// Vertical_S is negative with keys, so S reverses both the push and the tilt without a sign of its
// own here.
void HeliMovementScript::MoveForward(float step) {
    if (W) {
        ourHeli->AddRelativeForce(Vector3(0, 0, Vertical_W * movementForwardSpeed));
        tiltAmountForward = SmoothDamp(tiltAmountForward, kMaxTilt * Vertical_W, tiltVelocityForward,
                                       tiltMovementSpeed, Infinity, step);
    }
    if (S) {
        ourHeli->AddRelativeForce(Vector3(0, 0, Vertical_S * movementForwardSpeed));
        tiltAmountForward = SmoothDamp(tiltAmountForward, kMaxTilt * Vertical_S, tiltVelocityForward,
                                       tiltMovementSpeed, Infinity, step);
    }
    // Only the model levels here; the body's speed is damped in CapSpeed, once the sideways flags
    // are clear too.
    if (!W && !S)
        tiltAmountForward = SmoothDamp(tiltAmountForward, 0.f, tiltVelocityForward, tiltNoMovementSpeed, Infinity, step);
}

// Key forces build up gradually: from 0 with a step of 0.02, a held key gives 0.2, 0.36, 0.488. A
// released key's strength fades the same way, so a quick second press starts from what is left.
// Pad sticks are already graded, so one value is taken directly for both directions.
void HeliMovementScript::FollowInputStrengths(float step) {
    if (PadMode()) {
        Vertical_W = Vertical_S = Input::GetAxis(left_analog_y);
        Horizontal_A = Horizontal_D = Input::GetAxis(left_analog_x);
        return;
    }
    const float rate = 10 * step;
    auto follow = [rate](float& value, float target) { value += (target - value) * rate; };
    follow(Vertical_W, W ? 1.f : 0.f);
    follow(Vertical_S, S ? -1.f : 0.f);
    follow(Horizontal_A, A ? -1.f : 0.f);
    follow(Horizontal_D, D ? 1.f : 0.f);
}

// The first two touches in percent of the screen, y from the top; a missing touch reads (0, 0),
// which lies in no area. Later touches are ignored.
void HeliMovementScript::ReadTouchAreas() {
    PositionMoja.resize(2);
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const int count = Input::touchCount();
    for (int i = 0; i < 2; ++i) {
        if (i < count) {
            const Vector2 p = Input::GetTouch(i).position;
            // Flips y to match the areas: on a 1920 by 1080 screen a touch at (480, 270) becomes
            // (25, 75).
            PositionMoja[i] = Vector2(p.x / width * 100, (height - p.y) / height * 100);
        } else {
            PositionMoja[i] = Vector2(0);
        }
    }
    auto pressed = [this](const Rect& area) { return area.Contains(PositionMoja[0]) || area.Contains(PositionMoja[1]); };
    // Every flag is rewritten, so lifting the finger releases its control. PollInput leaves the
    // flags alone in touch mode.
    W = pressed(wRect);
    S = pressed(sRect);
    A = pressed(aRect);
    D = pressed(dRect);
    I = pressed(iRect);
    J = pressed(jRect);
    K = pressed(kRect);
    L = pressed(lRect);
}

// Draws from the same percentage rectangles that ReadTouchAreas tests, so picture and touch area
// stay together at any resolution: an x of 10 is 192 pixels on a width of 1920.
void HeliMovementScript::OnGUI() {
    if (!TouchMode()) return;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    auto draw = [&](const Rect& area, const Ref<Texture>& texture) {
        GUI::DrawTexture(Rect{area.x * width / 100, area.y * height / 100, area.width * width / 100,
                              area.height * height / 100},
                         texture);
    };
    draw(wRect, Up);
    draw(sRect, Down);
    draw(aRect, Left);
    draw(dRect, Right);
    draw(iRect, UpCam);
    draw(jRect, DownCam);
    draw(kRect, LeftCam);
    draw(lRect, RightCam);
}

void RegisterHeliMovementScript() {
    using H = HeliMovementScript;
    TypeRegistry::Get()
        .RegisterComponent<H>("HeliMovementScript")
        .Field("mobile_turned_on", &H::mobile_turned_on)
        .Field("joystick_turned_on", &H::joystick_turned_on)
        .Field("ourHeli", &H::ourHeli)
        .Field("heliSound", &H::heliSound)
        .Field("animatedGameObject", &H::animatedGameObject)
        .Field("heliObject", &H::heliObject)
        .Field("velocity", &H::velocity)
        .Field("upForce", &H::upForce)
        .Field("maxForwardSpeed", &H::maxForwardSpeed)
        .Field("maxSidewaySpeed", &H::maxSidewaySpeed)
        .Field("slowDownTime", &H::slowDownTime)
        .Field("velocityToSmoothDampToZero", &H::velocityToSmoothDampToZero)
        .Field("forceUpHover", &H::forceUpHover)
        .Field("forceDownHover", &H::forceDownHover)
        .Field("sideMovementAmount", &H::sideMovementAmount)
        .Field("movementForwardSpeed", &H::movementForwardSpeed)
        .Field("rotationAmount", &H::rotationAmount)
        .Field("wantedYRotation", &H::wantedYRotation)
        .Field("currentYRotation", &H::currentYRotation)
        .Field("rotationYVelocity", &H::rotationYVelocity)
        .Field("tiltAmountForward", &H::tiltAmountForward)
        .Field("tiltAmountSideways", &H::tiltAmountSideways)
        .Field("tiltVelocityForward", &H::tiltVelocityForward)
        .Field("tiltVelocitySideways", &H::tiltVelocitySideways)
        .Field("tiltMovementSpeed", &H::tiltMovementSpeed)
        .Field("tiltNoMovementSpeed", &H::tiltNoMovementSpeed)
        .Field("W", &H::W)
        .Field("S", &H::S)
        .Field("A", &H::A)
        .Field("D", &H::D)
        .Field("I", &H::I)
        .Field("J", &H::J)
        .Field("K", &H::K)
        .Field("L", &H::L)
        .Field("Vertical_W", &H::Vertical_W)
        .Field("Vertical_S", &H::Vertical_S)
        .Field("Horizontal_A", &H::Horizontal_A)
        .Field("Horizontal_D", &H::Horizontal_D)
        .Field("left_analog_x", &H::left_analog_x)
        .Field("left_analog_y", &H::left_analog_y)
        .Field("right_analog_x", &H::right_analog_x)
        .Field("downButton", &H::downButton)
        .Field("upButton", &H::upButton)
        .Field("wRect", &H::wRect)
        .Field("sRect", &H::sRect)
        .Field("aRect", &H::aRect)
        .Field("dRect", &H::dRect)
        .Field("iRect", &H::iRect)
        .Field("jRect", &H::jRect)
        .Field("kRect", &H::kRect)
        .Field("lRect", &H::lRect)
        .Field("Up", &H::Up)
        .Field("Down", &H::Down)
        .Field("Left", &H::Left)
        .Field("Right", &H::Right)
        .Field("UpCam", &H::UpCam)
        .Field("DownCam", &H::DownCam)
        .Field("LeftCam", &H::LeftCam)
        .Field("RightCam", &H::RightCam)
        .Field("PositionMoja", &H::PositionMoja);
}
