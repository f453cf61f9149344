#pragma once
// Shared fixture of the mission tests: the game fixture with an in-memory store, frames of 0.02 s
// (one physics step each: Step, Seconds) and the animation trace kept. Cars are box colliders with a
// car controller; a volume is a box trigger of 10 units.
#include "game/missions/Time_Mission.h"
#include "game/missions/Timeing.h"
#include "tests/game/GameTestSupport.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/hud/WaypointManager.h"
#include "platform/ui/Text.h"

#include "platform/cars/Driving.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace missionstest {

using namespace gametest;

class MissionsTest : public GameTest {
protected:
    MissionsTest() : GameTest({.inMemoryPrefs = true, .keep = {TraceKind::Animation}, .frameTime = kStepTime}) {}

    // A car far away; `driven` seats the player in it (every other car goes back to AI).
    static GameObject& Car(const std::string& name, bool driven, const std::string& tag = "Player") {
        GameObject& car = Make(name);
        car.SetTag(tag);
        car.transform().SetPosition(kAway);
        car.AddComponent<BoxCollider>()->size = Vector3(2, 1, 4);
        Ref<Vehicle> vehicle = car.AddComponent<Vehicle>();
        if (driven) Driving::Board(*vehicle);
        return car;
    }
    static GameObject& Volume(const std::string& name, const Vector3& position, bool active = true) {
        return GameTest::Volume(name, position, Vector3(10, 10, 10), active);
    }
    static void ExpectAt(const GameObject& go, const Vector3& position, const Vector3& euler) {
        EXPECT_NEAR(glm::distance(go.transform().position(), position), 0, 1e-3) << go.name;
        const Vector3 e = go.transform().eulerAngles();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(AngleBetween(e[i], euler[i]), 0, 1e-2) << go.name << " axis " << i;
    }
    static float AngleBetween(float a, float b) { return std::fmod(std::fmod(a - b, 360.f) + 540.f, 360.f) - 180.f; }
};

// The time trials: the checkpoint (inactive until a trial starts) carries Time_Mission; the countdown
// sits on the timer display, inactive as the start points expect, so it runs only once activated.
class TrialsTest : public MissionsTest {
protected:
    void SetUp() override {
        MissionsTest::SetUp();
        GameObject& hudObject = Make("HUD");
        hud = hudObject.AddComponent<WaypointManager>().get();
        hud->markers.resize(2);
        hud->markers[1].hide = true;

        failed = &Make("MissionFailed");
        controls = &Make("Controls");
        display = &Make("TimeText", false);
        display->AddComponent<Text>();
        display->AddComponent<Animator>();
        warning = &Make("TimeEnding", false);
        timerObject = &Make("Timer", false);
        timer = timerObject->AddComponent<Timeing>().get();
        timer->MissionFailed = failed;
        timer->Canvas = controls;
        timer->timeText = display;
        timer->TimeEnding = warning->AddComponent<AudioSource>();

        panel = &Make("MissionCompleted", false);
        panel->AddComponent<Animator>();
        checkpoint = &Volume("Checkpoint", Vector3(0), false);
        trials = checkpoint->AddComponent<Time_Mission>().get();
        trials->Target = checkpoint;
        trials->Mission_Completed = panel;
        trials->Time = Ref<Timeing>(timer);
        trials->Hud = Ref<WaypointManager>(hud);
        Step();
    }
    void StartTrial(int trial) {
        if (trial == 1) trials->Time_Mission_1();
        if (trial == 2) trials->Time_Mission_2();
        if (trial == 3) trials->Time_Mission_3();
    }
    void DriveThrough(GameObject& car, int checkpoints) {
        for (int i = 0; i < checkpoints; ++i) Enter(car, *checkpoint);
    }

    WaypointManager* hud = nullptr;
    GameObject* failed = nullptr;
    GameObject* controls = nullptr;
    GameObject* display = nullptr;
    GameObject* warning = nullptr;
    GameObject* timerObject = nullptr;
    Timeing* timer = nullptr;
    GameObject* panel = nullptr;
    GameObject* checkpoint = nullptr;
    Time_Mission* trials = nullptr;
};

}  // namespace missionstest
