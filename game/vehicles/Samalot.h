#pragma once
// Samalot: taking over the aeroplane, once. Standing in the trigger volume (role 1) shows the
// boarding button; boarding plays the boarding animation and 0.4 s later swaps Sam, his controls and
// camera for the aeroplane's: its flight controller comes on and its body is no longer held. Bailing
// out slows the game to 0.3, plays the effects, puts Sam at the landing point with his on-foot set,
// and leaves the aeroplane to fall; 1 s of game time later the boarding button goes, the aeroplane
// 2 s after that, and the game runs on at 1.4. Nothing brings the aeroplane back in the scene.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <cstdint>

namespace engine {
class Animator;
}

class Samalot final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Door;             // boarding button
    engine::Ref<engine::GameObject> Helic;            // the aeroplane: flight controller and rigid body
    engine::Ref<engine::GameObject> Heliccam;         // the aeroplane camera
    engine::Ref<engine::GameObject> Mard;             // Sam
    engine::Ref<engine::GameObject> Mardbuttons;      // on-foot controls
    engine::Ref<engine::GameObject> Mardcamera;       // on-foot camera
    engine::Ref<engine::GameObject> helnel;           // bail-out control
    engine::Ref<engine::GameObject> HelicButton;      // flight controls
    engine::Ref<engine::GameObject> kardinatfiqsich;  // landing point after the bail-out
    engine::Ref<engine::GameObject> Particl;          // bail-out effect
    engine::Ref<engine::GameObject> Gmpun;            // activated at the bail-out
    engine::Ref<engine::Animator> animPivot;          // plays the boarding animation
    int32_t trgNumber = 0;                            // 1: this volume offers boarding

    void func3();  // boarding animation, then func5 0.4 s later
    void func4();  // nothing
    void func5();  // board
    void func6();  // bail out
    void func7();  // end of the bail-out

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
