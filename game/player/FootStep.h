#pragma once
// FootStep: the walk animation's step event (qayl) plays one of three step sounds, drawn from the
// run's seeded random source with equal chance.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class FootStep : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioClip> defaultClip;
    engine::Ref<engine::AudioClip> defaultClip1;
    engine::Ref<engine::AudioClip> defaultClip2;
    engine::Ref<engine::AudioClip> currentClip;  // the clip chosen last

    void qayl();

protected:
    void Start() override;
};
