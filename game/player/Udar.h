#pragma once
// Udar: the hit reactions of world objects, one role per instance chosen by `tiv`.
//
// A trigger entry of a collider tagged "Vehicle", "Bomb" or "Player" makes a prop fly off (roles 0
// to 2), counts a bomb target's hits (role 8) or a robot's hits (role 9). Only "Bomb" hits reach the
// bomb target's effects (smoke at 1, fire at 5, the burst at 9) and a robot's death at its fourth
// hit; a count that passes its mark with another tag's hit waits for the next round. Robots that die
// in "BarClub" are counted run-wide in Robot_Kills, the fifth bringing the mission target back.
// Entries of Sam ("dambul") step the lift roles 3 to 7. Crouch_Button toggles Sam's crouch.
// Nothing marks an object as already hit: every qualifying entry repeats its reaction.
#include "platform/core/ClassState.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class Udar final : public engine::Component {
public:
    int tiv = 0;                                  // role; the lift roles advance it
    engine::Ref<engine::GameObject> myPrefab;     // effect template; roles 0-2 replace it by the spawned copy
    engine::Ref<engine::GameObject> Miyacvox;     // role 1: shown on the hit; crouch: Sam; lift: the lifted object
    engine::Ref<engine::GameObject> Mard_Cam;     // the on-foot camera with the follow camera
    engine::Ref<engine::GameObject> Button;       // shown and hidden by the lift steps
    engine::Ref<engine::Animator> Mut_Bacacum;    // lift door
    engine::Ref<engine::GameObject> smoke;        // bomb count 1
    engine::Ref<engine::GameObject> pajar;        // bomb count 5
    engine::Ref<engine::GameObject> Traqel;       // a target bursts, a robot dies
    engine::Ref<engine::GameObject> Kayc;         // a robot dies
    engine::Ref<engine::GameObject> Bull;         // plays "krak_effect" on a robot hit
    engine::Ref<engine::Image> Kyanq;             // robot health bar
    engine::Ref<engine::Text> RobotKillsTxt;      // optional: "1/5" .. "5/5"
    engine::Ref<engine::GameObject> TargetTrig;   // optional: activated by the fifth kill
    int bomb = 0;                                 // role 8 hits (state)
    int robot_kayc = 0;                           // role 9 hits (state)
    bool state = false;                           // crouching (state)
    // Robots destroyed in "BarClub", one count for every Udar, kept for the whole run.
    static inline engine::ClassState<int> Robot_Kills{0};

    void Crouch_Button();
    void Lift_Verev();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void HitReaction();
    void BombTarget();
    void RobotDeath();
    void CountKill();
    void LiftStep();
    void SpawnOn(const engine::GameObject& effect);

    bool effectSpawned_ = false;  // myPrefab holds the copy a fly-off spawned
};
