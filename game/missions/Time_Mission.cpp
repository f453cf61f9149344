/*
 * Drives a checkpoint through a shared table of places and settles the trial at its last one. A
 * start operation places the checkpoint, sets tiv and restarts the countdown; from then on trigger
 * reports do the work. A counted entry either wins, when tiv is a last index, or moves on one row,
 * so tiv alone says which trial runs and how far it is. The rows of a trial have to stay
 * consecutive, and its start index, last index and rows have to be changed together.
 */
#include "game/missions/Time_Mission.h"

#include "game/economy/Point.h"
#include "game/missions/PlayerCar.h"
#include "game/missions/Timeing.h"

#include "platform/animation/Animator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/hud/WaypointManager.h"
#include "platform/physics/Collider.h"

#include <array>
#include <optional>

using engine::Vector3;

namespace {

constexpr int kMarker = 1;               // the HUD marker that tracks the checkpoint
constexpr float kCheckpointSeconds = 5;  // added to the countdown per checkpoint reached
constexpr float kPanelSeconds = 9;       // the completion panel shows this long

// Position, rotation and index go together: tiv is the row of kNextCheckpoints that is read when
// the car enters this first place.
struct TrialStart {
    Vector3 position;
    Vector3 rotation;
    int tiv;
};

// The first checkpoint of trials 1, 2 and 3.
const std::array<TrialStart, 3> kTrialStarts{{
    {{979.56433f, 24.79f, 1072.55f}, {0, 277.1f, 0}, 0},
    {{623.04f, 24.7347f, 1641.52f}, {0, 52.3f, 0}, 15},
    {{341.17f, 24.7347f, 2364.72f}, {0, 77.019f, 0}, 25},
}};

// The last checkpoint of each trial: reaching it wins the trial.
constexpr std::array<int, 3> kLastCheckpoints{14, 24, 32};

struct NextCheckpoint {
    Vector3 position;
    std::optional<Vector3> rotation;  // kept as it is where none is given
};

// Where the checkpoint goes from index tiv; the index then becomes tiv + 1. Indexes 14 and 24 end
// trials 1 and 2 and have no next place.
const std::array<std::optional<NextCheckpoint>, 32> kNextCheckpoints{{
    /* 0 */ NextCheckpoint{{888.68f, 23.17f, 1095.34f}, std::nullopt},
    /* 1 */ NextCheckpoint{{806.73f, 23.17f, 1113.22f}, std::nullopt},
    /* 2 */ NextCheckpoint{{773.62f, 23.17f, 1146.75f}, Vector3{0, 23.018f, 0}},
    /* 3 */ NextCheckpoint{{799.67f, 23.17f, 1201.63f}, Vector3{0, 23.018f, 0}},
    /* 4 */ NextCheckpoint{{822.68f, 23.17f, 1247.38f}, Vector3{0, 38.932f, 0}},
    /* 5 */ NextCheckpoint{{884.6f, 23.17f, 1289.59f}, Vector3{0, 31.954f, 0}},
    /* 6 */ NextCheckpoint{{946.59f, 23.17f, 1374.25f}, Vector3{0, 31.954f, 0}},
    /* 7 */ NextCheckpoint{{981.49f, 23.17f, 1430.2f}, Vector3{0, 31.954f, 0}},
    /* 8 */ NextCheckpoint{{1004.5f, 24.7347f, 1523.3f}, Vector3{0, 16.994f, 0}},
    /* 9 */ NextCheckpoint{{1120.8f, 24.7347f, 1660.4f}, Vector3{0, 68.25f, 0}},
    /* 10 */ NextCheckpoint{{1274.9f, 24.7347f, 1715.9f}, Vector3{0, 68.25f, 0}},
    /* 11 */ NextCheckpoint{{1453.f, 24.7347f, 1791.5f}, Vector3{0, 68.25f, 0}},
    /* 12 */ NextCheckpoint{{1529.86f, 24.7347f, 1755.66f}, Vector3{0, 171.653f, 0}},
    /* 13 */ NextCheckpoint{{1543.83f, 24.7347f, 1656.87f}, Vector3{0, 171.653f, 0}},
    /* 14 */ std::nullopt,
    /* 15 */ NextCheckpoint{{755.58f, 24.7347f, 1736.57f}, Vector3{0, 52.3f, 0}},
    /* 16 */ NextCheckpoint{{925.5f, 24.7347f, 1850.6f}, Vector3{0, 57.463f, 0}},
    /* 17 */ NextCheckpoint{{1004.9f, 24.7347f, 1778.2f}, Vector3{0, 160.6f, 0}},
    /* 18 */ NextCheckpoint{{1081.9f, 24.7347f, 1583.2f}, Vector3{0, 147.634f, 0}},
    /* 19 */ NextCheckpoint{{1151.36f, 24.7347f, 1434.05f}, Vector3{0, 177.845f, 0}},
    /* 20 */ NextCheckpoint{{1186.93f, 24.7347f, 1301.02f}, Vector3{0, 84.298f, 0}},
    /* 21 */ NextCheckpoint{{1303.99f, 24.7347f, 1304.11f}, Vector3{0, 104.376f, 0}},
    /* 22 */ NextCheckpoint{{1311.7f, 24.7347f, 1223.82f}, Vector3{0, 191.153f, 0}},
    /* 23 */ NextCheckpoint{{1284.92f, 24.7347f, 1130.12f}, Vector3{0, 198.953f, 0}},
    /* 24 */ std::nullopt,
    /* 25 */ NextCheckpoint{{603.74f, 24.7347f, 2364.81f}, Vector3{0, 93.49f, 0}},
    /* 26 */ NextCheckpoint{{936.2f, 24.7347f, 2332.7f}, Vector3{0, 93.49f, 0}},
    /* 27 */ NextCheckpoint{{979.38f, 24.7347f, 2211.42f}, Vector3{0, 180.653f, 0}},
    /* 28 */ NextCheckpoint{{982.8f, 24.7347f, 1935.2f}, Vector3{0, 180.653f, 0}},
    /* 29 */ NextCheckpoint{{833.56f, 24.7347f, 1787.01f}, Vector3{0, 233.885f, 0}},
    /* 30 */ NextCheckpoint{{769.1f, 24.7347f, 1808.25f}, Vector3{0, 349.073f, 0}},
    /* 31 */ NextCheckpoint{{740.72f, 24.7347f, 1979.02f}, Vector3{0, 349.073f, 0}},
}};

// Tells the winning entry from an ordinary one. Trial 2 starts at 15, so nine entries move it on
// to 24, and the tenth finds 24 here and wins.
bool IsLastCheckpoint(int tiv) {
    for (int last : kLastCheckpoints)
        if (tiv == last) return true;
    return false;
}

}  // namespace

void Time_Mission::Time_Mission_1() { StartTrial(1); }
void Time_Mission::Time_Mission_2() { StartTrial(2); }
void Time_Mission::Time_Mission_3() { StartTrial(3); }

void Time_Mission::Dialoge_False() { Mission_Completed->SetActive(false); }

// A trial started while another runs takes over the checkpoint and restarts the countdown.
void Time_Mission::StartTrial(int trial) {
    // The trial number counts from 1 and is not checked, so callers have to pass 1 to 3; trial 3
    // reads entry 2 and starts at index 25.
    const TrialStart& start = kTrialStarts[trial - 1];
    Target->SetActive(true);
    Target->transform().SetPosition(start.position);
    Target->transform().SetEulerAngles(start.rotation);
    tiv = start.tiv;
    Hud->ShowMarker(kMarker);
    // StartMission sets the time to its full value, so seconds left or gained in an earlier trial
    // do not carry over.
    Time->StartMission();
}

void Time_Mission::OnTriggerEnter(engine::Collider& other) {
    const bool playerTag = other.CompareTag("Player");
    // Player_Car keeps its value when something else enters, so the test below needs the tag as
    // well: without it, another object entering after the player's car would be judged by the
    // remembered car.
    if (playerTag) Player_Car = engine::Ref<engine::GameObject>(other.gameObject());
    if (!missions::IsPlayersCar(Player_Car) || !playerTag) return;
    // Asked before Checkpoint because the last indexes have no row to move to: 14 and 24 are empty
    // and 32 is one past the table's end.
    if (IsLastCheckpoint(tiv)) {
        Win();
        return;
    }
    Checkpoint();
}

// Moves the checkpoint on and gives 5 s more. An index outside the table (above 32, or set by hand
// below 0) moves nothing.
void Time_Mission::Checkpoint() {
    // The order of the tests matters: the row may be read only once tiv is known to be in 0 to 31,
    // and unwrapped only once it is known to hold a place.
    if (tiv < 0 || tiv >= static_cast<int>(kNextCheckpoints.size()) || !kNextCheckpoints[tiv]) return;
    const NextCheckpoint& next = *kNextCheckpoints[tiv];
    if (tiv == 0) Target->SetActive(true);
    Target->transform().SetPosition(next.position);
    if (next.rotation) Target->transform().SetEulerAngles(*next.rotation);
    // Added to the running time: with 12 s left the countdown goes on from 17 s. Over the 14 moves
    // of trial 1 this comes to 70 s.
    Time->currntTime += kCheckpointSeconds;
    tiv = tiv + 1;
}

// tiv stays on the last index after a win; StartTrial gives it a new value and switches the
// checkpoint back on.
void Time_Mission::Win() {
    Mission_Completed->SetActive(true);
    Mission_Completed->GetComponent<engine::Animator>()->Play("Dialog_Mission_Completed");
    Invoke("Dialoge_False", kPanelSeconds);
    Time->EndMission();
    Time->gameObject().SetActive(false);
    Hud->HideMarker(kMarker);
    Point::AddCoin2();
    Target->SetActive(false);
}

void RegisterTime_Mission() {
    using T = Time_Mission;
    // Win schedules Dialoge_False by this name, so the string there and the one here have to
    // match.
    engine::TypeRegistry::Get()
        .RegisterComponent<T>("Time_Mission")
        .Field("Target", &T::Target)
        .Field("Player_Car", &T::Player_Car)
        .Field("Mission_Completed", &T::Mission_Completed)
        .Field("Time", &T::Time)
        .Field("Hud", &T::Hud)
        .Field("tiv", &T::tiv)
        .Operation("Time_Mission_1", &T::Time_Mission_1)
        .Operation("Time_Mission_2", &T::Time_Mission_2)
        .Operation("Time_Mission_3", &T::Time_Mission_3)
        .Operation("Dialoge_False", &T::Dialoge_False);
}
