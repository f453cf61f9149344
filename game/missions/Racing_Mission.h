#pragma once
// Racing_Mission: the circuit race against one rival car. The scene holds two of them: the start
// (Trig_tiv 0), whose volume opens the start prompt when the player's car drives in, and the finish
// (Trig_tiv 1), which sits on the Smoke_Effect object; its box collider is enabled only 25 s after the
// race starts, so the finish cannot be crossed before then.
//
// The sequence runs on operations the component schedules on itself: prompt pressed
// (Racing_Start_Invoke) -> 1 s Start_Tver -> 3 s Start_Racing -> 25 s Finish_Trig; finish entered
// (Finish_invoke) -> 1 s Finish. Nothing is cancelled: pressing the prompt again schedules it again.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine

class Racing_Mission final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Car_Other_Player;          // the rival car, kinematic until the start
    engine::Ref<engine::Animator> Mut_Bacacum;                 // screen fade ("Mtecucich 0")
    engine::Ref<engine::Animator> Start_Number_Anim;           // countdown numbers ("Tver")
    engine::Ref<engine::GameObject> My_Car_Trans;              // the last car tagged "Player" to enter (state)
    engine::Ref<engine::Animator> Start_Button;                // start prompt ("Racing_Anim")
    engine::Ref<engine::Animator> Blure_Effect;                // full-screen blur
    engine::Ref<engine::Canvas> Canvas_car;                    // the car's on-screen controls
    engine::Ref<engine::GameObject> Arrow;                     // direction arrow during the race
    engine::Ref<engine::GameObject> Ai_Controller;             // traffic AI, off during the race
    engine::Ref<engine::GameObject> Smoke_Effect;              // its box collider is the finish trigger
    engine::Ref<engine::GameObject> Mission_Completed_Racing;  // completion panel
    int Trig_tiv = 0;                                          // 0 start, 1 finish

    void Racing_Start_Invoke();
    void Start_Tver();
    void Start_Racing();
    void Finish_Trig();
    void Finish_invoke();
    void Finish();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
