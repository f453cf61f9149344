#pragma once
// Pizza: the save-state switch of the menu. Once the story has reached step 7 the first button gives
// way to the second; Clear_Save deletes every stored key.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Pizza : public engine::Component {
public:
    engine::Ref<engine::GameObject> Button1;
    engine::Ref<engine::GameObject> Button2;

    void Button_save();
    void Clear_Save();

protected:
    void Start() override;
};
