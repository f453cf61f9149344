#pragma once
// PlaneControlSurfaces: moves the aeroplane's control surfaces after the inputs of its
// PlaneUserControl. Each frame while enabled, every deflection moves towards input × maxDeflection
// (degrees) at `speed` degrees per second, and each surface set is turned to it about its own axis:
// the ailerons about x (the left one opposite the right one: roll right raises the right aileron), the
// elevator about x (nose up raises its trailing edge), the rudder about y. Surfaces left empty are
// skipped. Disabled, the surfaces stay where they are.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace engine {

class PlaneControlSurfaces final : public Component {
public:
    Ref<Transform> leftAileron;
    Ref<Transform> rightAileron;
    Ref<Transform> elevator;
    Ref<Transform> rudder;
    float maxDeflection = 30;  // degrees
    float speed = 90;          // degrees per second

    // The current deflections, degrees.
    float aileronAngle = 0;
    float elevatorAngle = 0;
    float rudderAngle = 0;

protected:
    void Update() override;
};

}  // namespace engine
