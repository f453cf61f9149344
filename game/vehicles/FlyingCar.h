#pragma once
// FlyingCar: getting into and out of the flying car. Boarding swaps the control panel and camera in
// use (and Sam) for the flying car's panel, camera and sound; leaving swaps them back and puts Sam
// 6 units above and beside this component's object (the car's trigger object), wherever the car has
// flown. There is no flag: any number of rides, each one only a swap of active objects. Sam in the
// trigger volume shows the boarding button.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class FlyingCar final : public engine::Component {
public:
    engine::Ref<engine::GameObject> FlCanvas;   // flying-car control panel
    engine::Ref<engine::GameObject> FlCamera;   // flying-car camera
    engine::Ref<engine::GameObject> FlSound;    // flying-car sound
    engine::Ref<engine::GameObject> ButtonOn;   // boarding button
    engine::Ref<engine::GameObject> ButtonOff;  // leaving button
    engine::Ref<engine::GameObject> CarCanvas;  // panel in use before boarding
    engine::Ref<engine::GameObject> CarCamera;  // camera in use before boarding
    engine::Ref<engine::GameObject> Mard;       // Sam

    void DoorOn();
    void Dooroff();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
