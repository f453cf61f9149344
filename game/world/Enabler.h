#pragma once
// Enabler: delayed activation. The objects in `enable` are hidden before the first frame and all
// shown `seconds` later.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

class Enabler : public engine::Component {
public:
    float seconds = 0;
    std::vector<engine::Ref<engine::GameObject>> enable;

protected:
    void Start() override;

private:
    friend void RegisterEnabler();
    void ShowAll();
};
