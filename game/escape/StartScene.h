#pragma once
// StartScene: times the opening cut-scene of the escape level. 24 s of game time after the level
// starts it hands control to the level (Triggers::StartPlaying), unless a skip stopped the hand-over
// first; 1 s after the start it switches off Ator's box collider.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Triggers;

class StartScene : public engine::Component {
public:
    engine::Ref<engine::GameObject> Ator;  // has a box collider
    engine::Ref<Triggers> triggers;        // required
    // The hand-over routine; kept when it ends, emptied only when a skip stops it.
    engine::Coroutine _startPlayingAfterCutScene;

    void ator_sit();
    void ator_Box_false();
    void StopStartPlayingAfterCutScene();

protected:
    void Start() override;

private:
    engine::Routine StartPlayingAfterCutScene();
};
