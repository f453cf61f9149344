#pragma once
// CameraScript: the chase camera of the helicopter and the jetpack. It follows a point behind the
// flown object through a spring, looks along the flight heading from slightly above, and may add a
// mouse free-look and a scroll-wheel zoom.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class CameraScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> ourDrone;                 // the followed object, tagged "Player"
    engine::Vector3 positionBehindHeli{0, 2, -4};             // in the followed object's own space
    float cameraFollowPositionTime = 0.1f;
    engine::Vector3 velocitiCameraFollow{0};
    bool freeMouseMovement = false;
    float mouseSensitvity = 100;
    float mouseFollowTime = 0.2f;
    float mouseXwanted = 0;
    float mouseYwanted = 0;
    float currentXPos = 0;
    float currentYPos = 0;
    float xVelocity = 0;
    float yVelocity = 0;
    float zScrollAmountSensitivity = 1;
    float yScrollAmountSensitivity = -0.5f;
    float zScrollValue = 0;
    float yScrollValue = 0;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Follow(float step);
    void View(float step);
    void Zoom();
};
