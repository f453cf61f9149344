#pragma once
// LoadMianqamic: the start-up router. Before its first frame it wipes the stored game state once per
// installation ("savedelete"), then sends the player on by its `number` through the loading-screen
// loader on `Button`: 1 to "Language" on a first run or "Start_Game" once "sceneTiv" is set, 2 to
// "SCI_Night_Club", 3 to "BarClub".
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class LoadMianqamic : public engine::Component {
public:
    engine::Ref<engine::GameObject> Button;  // carries the SceneLoader
    int number = 0;
    int scene_number = 0;
    int SaveDell = 0;

protected:
    void Start() override;
};
