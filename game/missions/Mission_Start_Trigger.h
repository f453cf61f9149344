#pragma once
// Mission_Start_Trigger: a start point of the time trials. Any collider entering its volume binds the
// HUD's shared action button to this start point's trial (race_tiv_but 1, 2 or 3), so the start point
// entered last decides what the button starts; the player's car (tag "Player", driven by the player)
// also shows the start button while it is inside. Pressing the action button starts the trial, puts
// the recorded car on the trial's starting line and shows the timer.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
}
class Time_Mission;

class Mission_Start_Trigger final : public engine::Component {
public:
    engine::Ref<engine::GameObject> StartButton;     // shown while the player's car is inside
    engine::Ref<engine::GameObject> Car;             // the last car tagged "Player" to enter
    engine::Ref<engine::Button> ActionButton;        // the HUD's action button, shared by all start points
    engine::Ref<Time_Mission> Time_Mission_Script;   // the time trials
    engine::Ref<engine::GameObject> Time_Cucadrich;  // timer display, shown when a trial starts
    int race_tiv_but = 0;                            // the trial this point starts: 1, 2 or 3

    void start_mission_1();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The trial starts the action button is bound to, one per trial number.
    void StartTrial1();
    void StartTrial2();
    void StartTrial3();
    void StartTrial(int trial);
};
