#pragma once
// LoadController: the garage loading screen. 3 s after it starts it loads "MenuGarage 2" with the
// activation held, and lets it activate once the load stands at 0.9.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class LoadController : public engine::Component {
protected:
    void Start() override;

private:
    engine::Routine LoadGarage();
};
