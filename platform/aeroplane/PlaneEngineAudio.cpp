/*
 * Ties a motor sound to the component's enabled state and derives its pitch from throttle and
 * airspeed.
 */
#include "platform/aeroplane/PlaneEngineAudio.h"

#include "platform/aeroplane/PlaneUserControl.h"
#include "platform/core/GameObject.h"

namespace engine {

void PlaneEngineAudio::OnEnable() {
    if (engineSound) engineSound->Play();
}

void PlaneEngineAudio::OnDisable() {
    if (engineSound) engineSound->Stop();
}

void PlaneEngineAudio::Update() {
    if (!engineSound) return;
    const PlaneUserControl& control = *gameObject().GetComponent<PlaneUserControl>();
    // Both inputs lie in 0..1, and so does level. Full throttle at standstill gives 0.7, hence a
    // pitch of 0.6 + 1.2 × 0.7 = 1.44.
    const float level = kThrottleShare * control.throttle + (1 - kThrottleShare) * control.airspeedFraction();
    engineSound->pitch = lowPitch + (highPitch - lowPitch) * level;
}

}  // namespace engine
