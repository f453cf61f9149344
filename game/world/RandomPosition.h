#pragma once
// RandomPosition: a prop that jumps about. At once and then every 26 s it adds an offset chosen at
// random from `positions` to its local position (so the offsets add up) and takes a world rotation
// chosen at random, independently, from `rotate` (Euler degrees).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <vector>

class RandomPosition : public engine::Component {
public:
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> rotate;

protected:
    void Start() override;

private:
    friend void RegisterRandomPosition();
    void Jump();
};
