#pragma once
// Disable: the start-up quality setting. Before the first frame it reads the device's memory and
// applies one row of settings (frame rate or resolution, draw distance, shadows, traffic, effects).
#include "platform/core/Component.h"

class Disable : public engine::Component {
protected:
    void Start() override;
};
