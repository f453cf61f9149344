#pragma once
// Player_Name: asks for the player's name once. Without a stored "NAME" the name dialog opens over
// a blurred view; with one, the dialog stays closed and the city button and car offer show.
// SetText (the dialog's confirm button) stores whatever was typed, the empty text included.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class Player_Name : public engine::Component {
public:
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::GameObject> Dialog_TXT;
    engine::Ref<engine::GameObject> Camera_Blure;
    engine::Ref<engine::GameObject> In_City_Button;
    engine::Ref<engine::GameObject> Cars_Buy_Dialog;

    void SetText();

protected:
    void Start() override;
};
