#pragma once
// Timeing: the time trials' countdown. While `missionStarted`, each frame takes the frame's game time
// off `currntTime` and shows the rest as a whole number on `timeText`; from 10 s left the warning
// sound's object is switched on, and at 0 the trial fails: slow motion (time scale 0.4), the failure
// panel, the countdown stopped and the on-screen controls hidden. The time trial adds 5 s per
// checkpoint and stops the countdown when it is won.
//
// The component normally sits on the timer display that the start points activate: its first
// activation starts the countdown (Start), later trials start it through StartMission.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
class Text;
class WaypointManager;
}  // namespace engine

class Timeing final : public engine::Component {
public:
    engine::Ref<engine::WaypointManager> manager;  // not used by any operation
    engine::Ref<engine::GameObject> MissionFailed;  // failure panel
    engine::Ref<engine::GameObject> Canvas;         // on-screen controls, hidden on failure
    engine::Ref<engine::GameObject> timeText;       // display: a Text and an Animator ("Time Anim", "New State")
    engine::Ref<engine::AudioSource> TimeEnding;    // warning sound; its object is switched
    float missionTime = 100;                        // seconds at the start of every trial
    float currntTime = 0;                           // seconds left (state)
    engine::Ref<engine::Text> countdownText;        // the Text on timeText, found in Start (state)
    bool missionStarted = false;                    // the countdown runs while set (state)

    void StartMission();
    void EndMission();
    void Time_Plus();
    void Time_Mission_1();

protected:
    void Start() override;
    void Update() override;

private:
    void CountDown();
};
