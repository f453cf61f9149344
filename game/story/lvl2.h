#pragma once
// lvl2: loads the scene `level` when the object `tuft` enters the trigger volume; with `lvl` set it
// also stores "StartSave" = 4.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>

class lvl2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> tuft;
    std::string level;
    bool lvl = false;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
