#pragma once
// LightNightTimer1: the timed day/night cycle of one building. 130 s after the scene starts the
// evening dims the shared sun; 23 s later the night dims it further, may set the night ambient
// light, puts up the night lights above the building and switches it to its night material; 150 s
// later the day brings the sun, the day ambient light and the day material back, removes the night
// lights a second later, and the next evening follows 240 s after that. Every building of a scene
// runs its own copy of the cycle on the same sun, all starting together.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/Material.h"

#include <vector>

class LightNightTimer1 : public engine::Component {
public:
    engine::Ref<engine::Light> Light1;
    engine::Ref<engine::Material> Shenq;
    engine::Ref<engine::Material> theNewMaterial;
    engine::Color endcolor{0, 0, 0, 1};
    engine::Color cerekcolor{1, 1, 1, 1};
    bool NightColor = false;
    bool LuysVarvac = false;
    engine::Ref<engine::GameObject> Luys;
    std::vector<engine::Ref<engine::Material>> mats;

protected:
    void Start() override;

private:
    friend void RegisterLightNightTimer1();
    void Evening();
    void Night();
    void Day();
    // Puts `material` in the first slot of the renderer, and in the second when it has one.
    void Dress(const engine::Ref<engine::Material>& material);

    engine::Ref<engine::GameObject> nightLights_;  // the night-light instance this building made
};
