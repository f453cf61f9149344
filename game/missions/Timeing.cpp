/*
 * Counts a trial's seconds down once per frame and switches the display, warning and failure
 * objects to match. missionStarted gates the work: StartMission sets it and refills currntTime,
 * and EndMission clears it, whether the trial is won from outside or runs out here. Other code may
 * change currntTime between frames; the next frame counts on from the new value.
 */
#include "game/missions/Timeing.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/hud/WaypointManager.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kWarningSeconds = 10;  // the warning sound from here on
constexpr float kFailedTimeScale = 0.4f;

}  // namespace

void Timeing::StartMission() {
    missionStarted = true;
    currntTime = missionTime;
    timeText->SetActive(true);
    TimeEnding->gameObject().SetActive(false);
    timeText->GetComponent<engine::Animator>()->Play("Time Anim");
}

void Timeing::EndMission() {
    missionStarted = false;
    TimeEnding->gameObject().SetActive(false);
    timeText->GetComponent<engine::Animator>()->Play("New State");
    timeText->SetActive(false);
}

void Timeing::Time_Plus() { currntTime += 5; }

void Timeing::Time_Mission_1() { currntTime = 25; }

// The display is looked up after StartMission, which activates it.
void Timeing::Start() {
    // A trial may have called StartMission already by the time this runs; the second call sets the
    // same values again.
    StartMission();
    MissionFailed->SetActive(false);
    countdownText = timeText->GetComponent<engine::Text>();
}

void Timeing::Update() {
    if (missionStarted) CountDown();
}

void Timeing::CountDown() {
    currntTime -= engine::Time::deltaTime;
    countdownText->SetText(engine::FormatFixed(currntTime, 0));
    if (currntTime <= kWarningSeconds) TimeEnding->gameObject().SetActive(true);
    // A frame can take the time past 0, for example from 0.01 to -0.006 when it lasts 0.016 s, so
    // a test for exactly 0 would miss the end.
    if (currntTime <= 0) {
        engine::Time::timeScale = kFailedTimeScale;
        MissionFailed->SetActive(true);
        // Clears missionStarted, so the failure steps run once per trial and not in every later
        // frame.
        EndMission();
        Canvas->SetActive(false);
    }
}

void RegisterTimeing() {
    engine::TypeRegistry::Get()
        .RegisterComponent<Timeing>("Timeing")
        .Field("manager", &Timeing::manager)
        .Field("MissionFailed", &Timeing::MissionFailed)
        .Field("Canvas", &Timeing::Canvas)
        .Field("timeText", &Timeing::timeText)
        .Field("TimeEnding", &Timeing::TimeEnding)
        .Field("missionTime", &Timeing::missionTime)
        .Field("currntTime", &Timeing::currntTime)
        .Field("countdownText", &Timeing::countdownText)
        .Field("missionStarted", &Timeing::missionStarted)
        .Operation("StartMission", &Timeing::StartMission)
        .Operation("EndMission", &Timeing::EndMission)
        .Operation("Time_Plus", &Timeing::Time_Plus)
        .Operation("Time_Mission_1", &Timeing::Time_Mission_1);
}
