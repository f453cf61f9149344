#pragma once
// AdditiveLoad: streams the scene `level` in beside the open world the first time something tagged
// "Player" enters its trigger volume; never again, and never unloads it. With `loadOnStart` it
// streams the scene in when it starts, without waiting for the player (the city's generated streets).
#include "platform/core/Component.h"

#include <string>

class AdditiveLoad : public engine::Component {
public:
    std::string level;
    bool loaded = false;
    bool loadOnStart = false;

protected:
    void Start() override;
    void Load();
    void OnTriggerEnter(engine::Collider& other) override;
};
