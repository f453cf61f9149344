#pragma once
// TapToContinue: the splash. 2 s after it starts the screen fades to black and its particles stop;
// 4 s after it starts the scene at build position 2 loads.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/rendering/ParticleSystem.h"

#include <vector>

class TapToContinue : public engine::Component {
public:
    engine::Ref<engine::GameObject> blackBg;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void Fade();
    void StartScene();

protected:
    void Start() override;
};
