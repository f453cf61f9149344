#pragma once
// Friend_Trigger: the friend who leads the player character (tag "Animal") through the last stretch
// of the escape level. The component sits on a trigger volume that jumps ahead along a fixed route:
// each time the player reaches it, the volume moves on and the friend runs; 1.5 s later he stands at
// the next point and the route step `tiv` advances. At the last point the screen fades, and 2.8 s
// later the closing cut-scene plays, "sceneTiv" = 1 is stored (the next launch opens the city) and,
// 4.9 s after that, the first scene of the build loads.
//
// Only the scheduled operations advance `tiv`, and none is cancelled: entering again before one has
// run repeats the step, schedules it once more, and so skips the next step.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <cstdint>

namespace engine {
class Animator;
}

class Friend_Trigger final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Friend;          // the friend, with the animator parameter "Run"
    engine::Ref<engine::GameObject> EndTimeLine;     // the closing cut-scene
    engine::Ref<engine::GameObject> Character;       // the player character, placed at the end
    engine::Ref<engine::GameObject> FriendSoundTxt;  // the friend's call (a UI text)
    engine::Ref<engine::Animator> BlackBg;           // the black screen
    int32_t tiv = 1;                                 // route step, 1..5
    int32_t tivLang = 0;                             // from "LangTivSave"
    int32_t scene_number = 0;                        // 1 at the end, as "sceneTiv"

    void trans1();
    void trans2();
    void trans3();
    void trans4();
    void trans5();
    void FollowMefalse();
    void BlackBgAnim();
    void loadCity();
    void LoseRestart();
    void MainMenu();

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Arrive(int step);  // trans1..trans4
    void SetRun(bool on);
};
