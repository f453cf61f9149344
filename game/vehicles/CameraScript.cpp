/*
 * Moves the camera in physics steps, in time with the body it chases, and leaves only the
 * recentring key to the frame update. Each step places the camera, aims it and then reads the
 * wheel, so a zoom change shows from the next step on. The heading comes from HeliMovementScript,
 * which the followed object must therefore carry.
 */
#include "game/vehicles/CameraScript.h"

#include "game/vehicles/HeliMovementScript.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/InputTracking.h"

using namespace engine;

namespace {
constexpr float kViewPitch = 14;  // degrees the camera looks down
}

void CameraScript::Awake() {
    InputTracking::Recenter();
    // Replaces whatever `ourDrone` was set to, so the tagged object has to exist when the camera
    // wakes.
    ourDrone = GameObject::FindWithTag("Player");
    Input::gyro().enabled = true;
}

// A key press is reported for one frame only, so it is read here; a physics step could miss it.
void CameraScript::Update() {
    if (Input::GetKeyDown(KeyCode::U)) InputTracking::Recenter();
}

void CameraScript::FixedUpdate() {
    const float step = Time::fixedDeltaTime;
    Follow(step);
    View(step);
    Zoom();
}

void CameraScript::Follow(float step) {
    const Vector3 wanted = ourDrone->transform().TransformPoint(positionBehindHeli + Vector3(0, yScrollValue, zScrollValue));
    transform().SetPosition(SmoothDamp(transform().position(), wanted, velocitiCameraFollow, cameraFollowPositionTime,
                                       Infinity, step));
}

void CameraScript::View(float step) {
    const float heading = ourDrone->GetComponent<HeliMovementScript>()->currentYRotation;
    const Quaternion chase = Euler(kViewPitch, heading, 0);
    if (!freeMouseMovement) {
        transform().SetRotation(chase);
        return;
    }
    // Moving the mouse up lowers the pitch angle and so looks up. The wanted angles are kept while
    // free look is off, so it resumes where it stopped.
    mouseXwanted -= Input::GetAxis("Mouse Y") * step * mouseSensitvity;
    mouseYwanted += Input::GetAxis("Mouse X") * step * mouseSensitvity;
    currentXPos = SmoothDamp(currentXPos, mouseXwanted, xVelocity, mouseFollowTime, Infinity, step);
    currentYPos = SmoothDamp(currentYPos, mouseYwanted, yVelocity, mouseFollowTime, Infinity, step);
    transform().SetRotation(chase * Euler(currentXPos, currentYPos, 0));
}

void CameraScript::Zoom() {
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel == 0) return;
    // With the defaults, a wheel reading of 0.1 moves the offset from (0, 2, -4) to (0, 1.95,
    // -3.9): closer and slightly lower.
    zScrollValue += wheel * zScrollAmountSensitivity;
    yScrollValue += wheel * yScrollAmountSensitivity;
}

void RegisterCameraScript() {
    using C = CameraScript;
    TypeRegistry::Get()
        .RegisterComponent<C>("CameraScript")
        .Field("ourDrone", &C::ourDrone)
        .Field("positionBehindHeli", &C::positionBehindHeli)
        .Field("cameraFollowPositionTime", &C::cameraFollowPositionTime)
        .Field("velocitiCameraFollow", &C::velocitiCameraFollow)
        .Field("freeMouseMovement", &C::freeMouseMovement)
        .Field("mouseSensitvity", &C::mouseSensitvity)
        .Field("mouseFollowTime", &C::mouseFollowTime)
        .Field("mouseXwanted", &C::mouseXwanted)
        .Field("mouseYwanted", &C::mouseYwanted)
        .Field("currentXPos", &C::currentXPos)
        .Field("currentYPos", &C::currentYPos)
        .Field("xVelocity", &C::xVelocity)
        .Field("yVelocity", &C::yVelocity)
        .Field("zScrollAmountSensitivity", &C::zScrollAmountSensitivity)
        .Field("yScrollAmountSensitivity", &C::yScrollAmountSensitivity)
        .Field("zScrollValue", &C::zScrollValue)
        .Field("yScrollValue", &C::yScrollValue);
}
