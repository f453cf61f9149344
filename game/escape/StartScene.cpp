#include "game/escape/StartScene.h"

#include "game/escape/Triggers.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"

void StartScene::Start() {
    ator_sit();
    _startPlayingAfterCutScene = StartCoroutine(StartPlayingAfterCutScene());
}

engine::Routine StartScene::StartPlayingAfterCutScene() {
    co_await engine::WaitForSeconds(24);
    triggers->StartPlaying();
}

void StartScene::ator_sit() { Invoke("ator_Box_false", 1); }

void StartScene::ator_Box_false() { Ator->GetComponent<engine::BoxCollider>()->SetEnabled(false); }

// A skip after the 24 s finds the ended routine still held: stopping it changes nothing, so the
// hand-over happens a second time, from the skip.
void StartScene::StopStartPlayingAfterCutScene() {
    if (!_startPlayingAfterCutScene) return;
    StopCoroutine(_startPlayingAfterCutScene);
    _startPlayingAfterCutScene = {};
}

// The routine handle has no reflected form.
void RegisterStartScene() {
    engine::TypeRegistry::Get()
        .RegisterComponent<StartScene>("StartScene")
        .Field("Ator", &StartScene::Ator)
        .Field("triggers", &StartScene::triggers)
        .Operation("ator_sit", &StartScene::ator_sit)
        .Operation("ator_Box_false", &StartScene::ator_Box_false)
        .Operation("StopStartPlayingAfterCutScene", &StartScene::StopStartPlayingAfterCutScene);
}
