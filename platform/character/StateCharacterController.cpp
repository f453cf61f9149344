/*
 * Keeps a numbered character state in step with the motor's walking and reports changes through
 * stateChanged. SetState is the common path for forced and followed changes, while a run-wide
 * reference, emptied when a run starts, names the main player.
 */
#include "platform/character/StateCharacterController.h"

#include "platform/character/CharacterMotor.h"
#include "platform/core/ClassState.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {
ClassState<Ref<StateCharacterController>> mainPlayer{Ref<StateCharacterController>()};
}

void StateCharacterController::SetState(int id) {
    // Stored before the event, so listeners that read state see the new number.
    state = id;
    stateChanged.Raise(id);
}

void StateCharacterController::Update() {
    if (state != kIdle && state != kMoving) return;
    Ref<CharacterMotor> motor = GetComponent<CharacterMotor>();
    const int next = motor && motor->isWalking() ? kMoving : kIdle;
    // SetState raises the event even for an unchanged state, so this test prevents one every
    // frame.
    if (next != state) SetState(next);
}

void StateCharacterController::SetAsMainPlayer() {
    if (const Ref<StateCharacterController>& previous = mainPlayer; previous && previous != this)
        previous->isMainPlayer = false;
    mainPlayer = Ref<StateCharacterController>(this);
    isMainPlayer = true;
}

Ref<StateCharacterController> StateCharacterController::MainPlayer() { return mainPlayer.get(); }

}  // namespace engine
