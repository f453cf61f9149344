#pragma once
// Time_Mission: the three time trials. The component sits on the checkpoint (`Target`) and gets its
// trigger reports. Starting a trial puts the checkpoint at the trial's first place, sets the index
// `tiv` and starts the countdown; each entry of the player's car moves the checkpoint on through one
// table of places shared by the three trials and adds 5 s to the countdown, and the entry at a
// trial's last checkpoint wins it: the completion panel for 9 s, the countdown stopped, 4000 coins.
// The checkpoints do not look at the countdown, so a failed trial can still be driven to its end.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class WaypointManager;
}
class Timeing;

class Time_Mission final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Target;             // the checkpoint
    engine::Ref<engine::GameObject> Player_Car;         // the last car tagged "Player" to enter (state)
    engine::Ref<engine::GameObject> Mission_Completed;  // completion panel with an animator
    engine::Ref<Timeing> Time;                          // the countdown
    engine::Ref<engine::WaypointManager> Hud;           // marker 1 tracks the checkpoint
    int tiv = 0;                                        // checkpoint index over all trials, 0..32 (state)

    void Time_Mission_1();
    void Time_Mission_2();
    void Time_Mission_3();
    void Dialoge_False();

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void StartTrial(int trial);
    void Checkpoint();
    void Win();
};
