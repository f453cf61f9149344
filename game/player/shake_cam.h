#pragma once
// shake_cam: shakes the play camera while the player drives faster than 50 with the boost key (Left
// Shift) held, and for shakeDuration seconds of fast driving after it is released. Each jolt moves
// the camera by shakeAmount in a random direction, added to where it is (a camera its follow camera
// places every frame shows the jolt on top of that place, for the frame). The particle effect plays
// at the start of a shake that follows a finished one (or the first, when the scene sets `effect`).
#include "platform/cars/VehicleDriver.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/rendering/ParticleSystem.h"

class shake_cam : public engine::Component {
public:
    engine::Ref<engine::Transform> cameraTransform;
    float shakeDuration = 2;
    float shakeAmount = 0.7f;
    bool canShake = false;
    bool effect = false;
    float _shakeTimer = 0;
    engine::Ref<engine::ParticleSystem> Particle;
    engine::Ref<engine::VehicleDriver> _player;  // on the object tagged "dambul", found at creation

    void ShakeCamera();
    void StartCameraShakeEffect();

protected:
    void Awake() override;
    void Update() override;
};
