#pragma once
// But: the menu's buttons. Starting the game (build position 1) and the flight scene (position 3),
// reloading the current scene, quitting, a mini-game played over the menu, the animator switches of
// the camera and brake buttons, and the store pages (their addresses are the device's settings).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class But : public engine::Component {
public:
    engine::Ref<engine::GameObject> menuCanvas;  // the menu's camera object
    engine::Ref<engine::GameObject> Canvas;
    engine::Ref<engine::GameObject> Event;
    engine::Ref<engine::GameObject> Prefb;  // the running mini-game, set by the code
    engine::Ref<engine::GameObject> Panel;

    void startGame();
    void pilot();
    void rlod1();
    void exitGame();
    void MiniGame();
    void MiniGameRestart();
    void MiniGameExit();
    void CamButtonUp();
    void CamButtonUp2();
    void CamBrake();
    void CamBrake2();
    void Moregames();
    void RateUs();
    void Vexadrome();
    void Vexadrome1();
    void Brackenhill2();
    void Lunmore2();
    void Pellowisp();
    void Continue();

private:
    void ShowMenu(bool on, bool withPanel);
    void NewMiniGame();
    static void DestroyEnemies();
    static void OpenStorePage(const char* operation);
};
