#pragma once
// Helicopter: boarding and leaving the helicopter (cabin) and the jetpack (strap-on).
//
// It flies nothing itself: it switches the flight and rotor components on the flying object on and
// off, swaps Sam's on-foot controls, cameras and sounds for the flying ones and back, and reacts to
// Sam standing in its trigger volume according to trgNumber. It keeps no flying/on-foot flag: each
// operation writes its whole set of active objects and enabled components again.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <cstdint>

namespace engine {
class Animator;
}
class Mission_Script;

class Helicopter : public engine::Component {
public:
    engine::Ref<engine::GameObject> Door;              // prompt shown while Sam stays in the volume
    engine::Ref<engine::GameObject> Helic;             // the flying object (flight + rotor components)
    engine::Ref<engine::GameObject> Heliccam;          // the flying object's camera
    engine::Ref<engine::GameObject> Helicsound;        // the flying object's sound
    engine::Ref<engine::GameObject> Mard;              // Sam
    engine::Ref<engine::GameObject> Mardbuttons;       // Sam's on-foot on-screen controls
    engine::Ref<engine::GameObject> Mardcamera;        // the on-foot camera
    engine::Ref<engine::GameObject> helnel;            // controls shown while flying
    engine::Ref<engine::GameObject> jump;              // jump button, hidden while flying
    engine::Ref<engine::GameObject> kardinatfiqsich;   // seat point
    engine::Ref<engine::GameObject> Samol;             // object whose tag strap-on boarding clears
    engine::Ref<engine::GameObject> EmptyObject;       // replacement for Samol
    engine::Ref<engine::Animator> mut_bac;             // door animator
    engine::Ref<engine::GameObject> cam_cinem;         // optional cabin virtual camera
    engine::Ref<Mission_Script> missionScript;         // told when the cabin is entered
    int32_t trgNumber = 0;                             // role of the trigger volume, 1..6

    void func3();     // cabin door, then func5 0.7 s later
    void func4();     // cabin door, then func6 0.7 s later
    void func5();     // cabin entered
    void func6();     // cabin left
    void Jet_Mutq();  // strap-on boarding
    void Jet_Yelq();  // back on foot (also when already on foot)

protected:
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
