#pragma once
// AdditiveLoad: streams the scene `level` in beside the open world the first time something tagged
// "Player" enters its trigger volume; never again, and never unloads it.
#include "platform/core/Component.h"

#include <string>

class AdditiveLoad : public engine::Component {
public:
    std::string level;
    bool loaded = false;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
