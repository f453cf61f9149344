#pragma once
// Club_Mission: the mission of the night club (steps 0-5) and of the cafe on the roof (steps 6-11),
// both ending at 12. The scene sets the starting `tiv` (0 or 6). The component sits on the mission
// target and gets its trigger reports: each entry runs the step tests in order on the step reached so
// far, so one entry can pass several steps. Buttons bound in the scene answer the ticket question,
// move the mission on after the door and the robot call, and start and stop the code-cracking
// counter, which runs at 5 per cent per second. The mission hands its end to the city's story only
// through the stored "TivSave": 11 when the night club's money is collected, then 12.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Text;
class TextMesh;
}  // namespace engine

class Club_Mission final : public engine::Component {
public:
    engine::Ref<engine::Animator> Girl;              // the door girl; bool "Sit"
    engine::Ref<engine::GameObject> Robot_Button;    // calls the spider robot
    engine::Ref<engine::GameObject> Target;          // the mission target (this object), marker 0
    engine::Ref<engine::GameObject> Door_Button;
    engine::Ref<engine::Animator> Dialog;            // the dialog box: "Dialog_Talk", "Dialog_Talk 0"
    engine::Ref<engine::GameObject> Yes_No_Button;   // the ticket question's buttons
    engine::Ref<engine::Text> Txt;                   // the dialog line
    engine::Ref<engine::Animator> Time_Animator;     // the code display, enabled while the counter runs
    engine::Ref<engine::GameObject> Tokos_Button;    // the code-cracking button
    engine::Ref<engine::GameObject> Cam;             // shown for 2 s when the code is cracked
    engine::Ref<engine::GameObject> Laser;
    engine::Ref<engine::GameObject> Mard_Button;     // shown when that camera closes
    engine::Ref<engine::GameObject> Girl_Group;
    engine::Ref<engine::GameObject> Money;
    engine::Ref<engine::GameObject> Mission_Completed;
    engine::Ref<engine::GameObject> RobotNumbers;    // "1/5" .. "5/5", written by the robots
    engine::Ref<engine::GameObject> ExitTarget;      // the way back to town
    float currntTime = 0;                            // code-cracking progress, per cent (state)
    engine::Ref<engine::TextMesh> countdownText;
    int tiv = 0;                                     // mission step
    bool bul = false;                                // cleared, never set: no step waits on it (state)
    bool Time_bul = true;                            // the counter is stopped (state)
    int tivLang = 0;                                 // 0 English, 1 Russian (state)

    void bul_true();
    void bul_false();
    void Dialog_Yes_No();
    void Dialog_Yes();
    void Target_3();
    void Target_4();
    void Cam_false();

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void CodeCounter();
};
