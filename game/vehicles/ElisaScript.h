#pragma once
// ElisaScript: spins the main and tail rotor blades, faster while a movement key is held.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

class ElisaScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> elisa;       // main rotor blades
    std::vector<engine::Ref<engine::GameObject>> back_elisa;  // tail rotor blades, one per main blade
    float elisaAngle = 0;                                     // degrees
    bool spinDifference = false;                              // odd blades a quarter turn apart
    float idleRotationSpeed = 1000;                           // degrees per second
    float movingRotationSpeed = 2000;
    float rotationSpeed = 0;
    float currentYRotation = 0;

protected:
    void Update() override;
};
