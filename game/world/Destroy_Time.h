#pragma once
// Destroy_Time: removes its own object Destroy_MyTime seconds after its first frame.
#include "platform/core/Component.h"

class Destroy_Time : public engine::Component {
public:
    float Destroy_MyTime = 0;

protected:
    void Start() override;
};
