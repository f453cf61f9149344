#pragma once
// Triggers: the escape-from-home level. One class in several roles, each instance's own trigger
// volume chosen by `tiv` (0 the window zone, 1 the key zone); the instances share two class-wide
// flags: Banali_tiv (the key was taken; back to 0 before every instance's first frame) and Key_tiv
// (the key may be taken; set once the window was tried without it, and kept for the rest of the
// application run, across reloads of the level).
//
// Trying the window without the key shows a message and, 1.5 s later, makes the other character lie
// down, which allows the key. Taking the key before that gets the player caught: a slowed camera
// sequence and a reload of the level. With the key the window opens. The three checkpoints of the
// way out resume and pause the timed interstitials and report the level's steps to analytics.
// Every delay is an Invoke of the component's own operation, in game time.
#include "game/framework/CheckpointTrigger.h"
#include "game/framework/GameTaskManager.h"
#include "game/framework/Player.h"

#include "platform/animation/Animator.h"
#include "platform/core/ClassState.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/MeshCollider.h"

class StartScene;

class Triggers : public engine::Component {
public:
    engine::Ref<engine::GameObject> window;   // animator "Open"; box colliders on its first two children
    engine::Ref<engine::GameObject> window2;  // the same
    engine::Ref<engine::GameObject> open_but;
    engine::Ref<engine::GameObject> Key_but;
    engine::Ref<engine::GameObject> Key_Object;
    engine::Ref<engine::GameObject> Window_Zone;
    engine::Ref<engine::GameObject> No_Key;    // UI text and audio source
    engine::Ref<engine::GameObject> TimeLine;  // timeline player of the opening cut-scene
    engine::Ref<engine::Animator> Cam_Lose_effect;
    engine::Ref<engine::GameObject> Cam_rotate;  // animator "LoseCam"
    engine::Ref<engine::GameObject> MainCam;
    engine::Ref<engine::GameObject> StartCam;
    engine::Ref<engine::GameObject> Bg_Audio;
    engine::Ref<engine::GameObject> UI;
    engine::Ref<engine::GameObject> HudSystem;
    engine::Ref<engine::Animator> BlackBg;
    engine::Ref<engine::Animator> Her;
    engine::Ref<engine::GameObject> KeyCamEffect;
    engine::Ref<engine::GameObject> KeyUI;
    engine::Ref<engine::GameObject> Music1;  // animator "Music_minusPlus"
    engine::Ref<engine::GameObject> Music2;
    engine::Ref<Game::Scripts::Gameplay::Other::СheckpointTrigger> balanceCheckpoint;
    engine::Ref<Game::Scripts::Gameplay::Other::СheckpointTrigger> finalCheckpoint;
    engine::Ref<Game::Scripts::Gameplay::Other::СheckpointTrigger> windowCheckpoint;
    engine::Ref<Game::Scripts::Gameplay::Player> player;
    engine::Ref<engine::MeshCollider> meshCollider;
    engine::Ref<engine::GameObject> windowPointer;
    engine::Ref<engine::GameObject> keyPointer;
    engine::Ref<Game::Scripts::Gameplay::UI::GameTaskManager> gameTaskManager;  // may be empty
    engine::Ref<StartScene> startScene;
    engine::Ref<engine::GameObject> hudeSystem;
    engine::Ref<engine::GameObject> wallWindow;

    int tiv = 0;
    bool _windowIsOpen = false;
    int tivLang = 0;
    static inline engine::ClassState<int> Banali_tiv{0};
    static inline engine::ClassState<int> Key_tiv{0};

    void window_open();
    void Key_func();
    void Skip();
    void StartPlaying();
    void CamLose();
    void BlackBacground();
    void LoseRestart();
    void HorQnel();
    void Key_Text_false();
    void Zone_true();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void PlayerChangeState(int stateId);
    void WindowCheckpointReached(Game::Scripts::Gameplay::Other::GameplayPlayerTrigger& trigger);
    void BalanceCheckpointReached(Game::Scripts::Gameplay::Other::GameplayPlayerTrigger& trigger);
    void FinalCheckpointReached(Game::Scripts::Gameplay::Other::GameplayPlayerTrigger& trigger);

    // What OnEnable subscribed to, so unsubscribing reaches exactly those, even after a scene unload
    // destroyed some of them first.
    engine::Ref<engine::StateCharacterController> subscribedController_;
    engine::Ref<Game::Scripts::Gameplay::Other::СheckpointTrigger> subscribedWindow_, subscribedBalance_,
        subscribedFinal_;
};
