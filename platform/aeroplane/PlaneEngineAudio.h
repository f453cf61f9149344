#pragma once
// PlaneEngineAudio: the aeroplane's motor sound. Enabled, it plays `engineSound` (a looping source)
// and every frame sets its pitch from the state of the PlaneUserControl:
//
//   pitch = lowPitch + (highPitch − lowPitch) · (kThrottleShare · throttle + (1 − kThrottleShare) · a)
//
// with a the airspeed as a fraction of the top speed, so the motor rises with the throttle at once
// and further as the aeroplane gathers speed. Disabled, it stops the sound. Without a source the
// motor is silent.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace engine {

class PlaneEngineAudio final : public Component {
public:
    static constexpr float kThrottleShare = 0.7f;

    Ref<AudioSource> engineSound;
    float lowPitch = 0.6f;
    float highPitch = 1.8f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace engine
