#pragma once
// StateCharacterController: a character controller organised in numbered states. The states it
// knows: 0 idle, 1 moving, 10 death.
//
// - SetState(n) forces state n and raises stateChanged with n, every time it is called (forcing
//   the state the character is already in reports it again). The reflected field `state` goes
//   through SetState, so a script or tool that sets it is the controller changing state.
// - While enabled on an active object and not dead, it follows the character's locomotion every
//   frame: moving (1) while the CharacterMotor on its object walks, idle (0) otherwise, raising
//   stateChanged on each change. Any other state (death, 10, and numbers it does not know) holds
//   until a state is forced; while dead, the motor stands still. A disabled controller holds its
//   state. Loading a scene sets `state` without an event.
// - SetAsMainPlayer marks this character as the main player character of the run (MainPlayer()),
//   taking the mark from the one that had it.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace engine {

class StateCharacterController final : public Component {
public:
    static constexpr int kIdle = 0;
    static constexpr int kMoving = 1;
    static constexpr int kDeath = 10;

    int state = kIdle;
    bool isMainPlayer = false;  // run-time: this is the run's main player character

    // The state-change event: the number of the state entered.
    Event<int> stateChanged;

    void SetState(int id);
    bool isDead() const { return state == kDeath; }
    void SetAsMainPlayer();
    static Ref<StateCharacterController> MainPlayer();

protected:
    void Update() override;

private:
    friend void RegisterCharacterTypes();
};

}  // namespace engine
