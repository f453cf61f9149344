#pragma once
// RandomMusic: background music. Once allowed (`music`), every physics step that finds the source
// silent starts a clip chosen at random from `clips`; `musicStop` stops it and starts nothing more.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

#include <vector>

class RandomMusic : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioClip>> clips;
    engine::Ref<engine::AudioSource> audioSource;
    bool playing = false;

    void music();
    void musicStop();

protected:
    void Awake() override;
    void FixedUpdate() override;
};
