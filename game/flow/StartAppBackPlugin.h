#pragma once
// StartAppBackPlugin: the hub of the home and club scenes. It runs the intro and the hand-over of
// the hub character to the player, toggles the follow camera's zoom, and is the hub's exit: Sam
// ("dambul") entering its trigger volume plays the entrance device and, 1.5 s later, requests an
// interstitial and loads the scene of its `tiv` (0 club, 1 city, 3 bar club).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>

class StartAppBackPlugin : public engine::Component {
public:
    engine::Ref<engine::GameObject> menuCanvas;
    engine::Ref<engine::GameObject> Canvas;
    engine::Ref<engine::GameObject> menu_cam;  // animator and rigid body
    engine::Ref<engine::GameObject> main_cam;  // camera, follow camera, vignette effect
    engine::Ref<engine::GameObject> Door;
    engine::Ref<engine::GameObject> Mtecucich;  // animator
    engine::Ref<engine::GameObject> Jostic;
    engine::Ref<engine::GameObject> Cinem_cam;
    int tiv = 0;
    std::string scene;  // the active scene's name, taken at creation
    bool state = false;

    void start();
    void CamAnim();
    void Mtecum();
    void Miacum();
    void Mard();
    void Mard_invoke();
    void Talk_Anim();
    void Talk_Anim_false();
    void Cam_Zoom();
    void Cam_false();
    void Load_City();
    void Load_Home();
    void Load_BarClub();
    void Load_Club();
    void Quit_game();

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Exit(const char* sceneName);
};
