#include "game/missions/Mission_Start_Trigger.h"

#include "game/missions/PlayerCar.h"
#include "game/missions/Time_Mission.h"

#include "platform/core/Delegate.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"

#include <array>

using engine::Vector3;

namespace {

struct TrialLine {
    void (Time_Mission::*start)();
    Vector3 position;  // the car's place on the starting line
    Vector3 rotation;
};

// Trials 1, 2 and 3.
const std::array<TrialLine, 3> kTrialLines{{
    {&Time_Mission::Time_Mission_1, {1001.5471f, 18.7f, 1070.6285f}, {0, 275.f, 0}},
    {&Time_Mission::Time_Mission_2, {570.5f, 19.f, 1599.97f}, {0, 415.887f, 0}},
    {&Time_Mission::Time_Mission_3, {258.34f, 19.f, 2344.34f}, {0, 435.909f, 0}},
}};

}  // namespace

// The button's scene calls stay; only the code listener a start point added before is replaced. The
// listener is bound to this start point: once it is destroyed, a click is a missing reference.
void Mission_Start_Trigger::start_mission_1() {
    using Listener = void (Mission_Start_Trigger::*)();
    static constexpr std::array<Listener, 3> kListeners{&Mission_Start_Trigger::StartTrial1,
                                                        &Mission_Start_Trigger::StartTrial2,
                                                        &Mission_Start_Trigger::StartTrial3};
    ActionButton->onClick.RemoveAllListeners();
    if (race_tiv_but < 1 || race_tiv_but > static_cast<int>(kListeners.size())) return;
    ActionButton->onClick.AddListener(engine::Delegate<void()>(this, kListeners[race_tiv_but - 1]));
}

void Mission_Start_Trigger::StartTrial1() { StartTrial(1); }
void Mission_Start_Trigger::StartTrial2() { StartTrial(2); }
void Mission_Start_Trigger::StartTrial3() { StartTrial(3); }

// The car moved is the one recorded at the moment of the click.
void Mission_Start_Trigger::StartTrial(int trial) {
    const TrialLine& line = kTrialLines[trial - 1];
    ((*Time_Mission_Script).*line.start)();
    Car->transform().SetPosition(line.position);
    Car->transform().SetEulerAngles(line.rotation);
    Time_Cucadrich->SetActive(true);
}

void Mission_Start_Trigger::OnTriggerEnter(engine::Collider& other) {
    start_mission_1();
    const bool playerTag = other.CompareTag("Player");
    if (playerTag) Car = engine::Ref<engine::GameObject>(other.gameObject());
    if (missions::IsPlayersCar(Car) && playerTag) StartButton->SetActive(true);
}

void Mission_Start_Trigger::OnTriggerExit(engine::Collider& other) {
    if (missions::IsPlayersCar(Car) && other.CompareTag("Player")) StartButton->SetActive(false);
}

void RegisterMission_Start_Trigger() {
    using M = Mission_Start_Trigger;
    engine::TypeRegistry::Get()
        .RegisterComponent<M>("Mission_Start_Trigger")
        .Field("StartButton", &M::StartButton)
        .Field("Car", &M::Car)
        .Field("ActionButton", &M::ActionButton)
        .Field("Time_Mission_Script", &M::Time_Mission_Script)
        .Field("Time_Cucadrich", &M::Time_Cucadrich)
        .Field("race_tiv_but", &M::race_tiv_but)
        .Operation("start_mission_1", &M::start_mission_1);
}
