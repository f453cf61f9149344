#include "game/player/shake_cam.h"

#include "platform/cars/FollowCamera.h"
#include "platform/cars/Vehicle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

#include <glm/geometric.hpp>

using namespace engine;

namespace {

constexpr float kFastSpeed = 50;

// A direction drawn uniformly from the unit sphere: a point of the unit ball, normalised; the
// zero vector for a point too near the centre to give a direction.
Vector3 RandomDirection() {
    Vector3 p;
    do p = Vector3(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
    while (glm::dot(p, p) > 1);
    return glm::length(p) > 1e-5f ? glm::normalize(p) : Vector3(0);
}

}  // namespace

void shake_cam::Awake() { _player = GameObject::FindWithTag("dambul")->GetComponent<VehicleDriver>(); }

void shake_cam::Update() {
    const Ref<Vehicle>& vehicle = _player->vehicle;
    if (vehicle && Input::GetKey(KeyCode::LeftShift) && vehicle->speed > kFastSpeed) ShakeCamera();
    if (canShake && vehicle && vehicle->speed > kFastSpeed) StartCameraShakeEffect();
}

void shake_cam::ShakeCamera() {
    canShake = true;
    _shakeTimer = shakeDuration;
    if (effect) Particle->Play();
    effect = false;
}

void shake_cam::StartCameraShakeEffect() {
    if (_shakeTimer > 0) {
        const Vector3 jolt = RandomDirection() * shakeAmount;
        // A follow camera re-places the camera after every update: it keeps the jolt for the frame.
        if (const Ref<FollowCamera> follow = cameraTransform->GetComponent<FollowCamera>()) follow->Jolt(jolt);
        else cameraTransform->SetPosition(cameraTransform->position() + jolt);
        _shakeTimer -= Time::deltaTime;
    } else {
        _shakeTimer = 0;
        canShake = false;
        effect = true;
    }
}

void Registershake_cam() {
    TypeRegistry::Get()
        .RegisterComponent<shake_cam>("shake_cam")
        .Field("cameraTransform", &shake_cam::cameraTransform)
        .Field("shakeDuration", &shake_cam::shakeDuration)
        .Field("shakeAmount", &shake_cam::shakeAmount)
        .Field("canShake", &shake_cam::canShake)
        .Field("effect", &shake_cam::effect)
        .Field("_shakeTimer", &shake_cam::_shakeTimer)
        .Field("Particle", &shake_cam::Particle)
        .Field("_player", &shake_cam::_player)
        .Operation("ShakeCamera", &shake_cam::ShakeCamera)
        .Operation("StartCameraShakeEffect", &shake_cam::StartCameraShakeEffect);
}
