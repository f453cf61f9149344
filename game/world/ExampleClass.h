#pragma once
// ExampleClass: a shorter draw distance for one layer. Objects on layer 10 are not drawn beyond 15
// units by the camera on this object; the other layers keep the far clip plane.
#include "platform/core/Component.h"

class ExampleClass : public engine::Component {
protected:
    void Start() override;
};
