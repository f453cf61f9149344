#pragma once
// CopVsCar: the police car. Touched by the car the player drives (tagged "Player") or by a racing
// car, it switches on its lights and siren and, 2 s later, chases the object tagged "MardPolice"
// with a steering rule of its own, until it is left more than 30 units behind: then it gives up,
// lets the city music play again and is removed. The car is placed with this component disabled;
// trigger reports reach it all the same.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

class CopVsCar : public engine::Component {
public:
    float speed = 30;
    float rotatingSpeed = 8;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Rigidbody> mybody;
    engine::Ref<engine::GameObject> migalkeq;
    engine::Ref<engine::AudioSource> PoliceSound;
    engine::Ref<engine::AudioSource> PoliceActionMusic;
    engine::Ref<engine::GameObject> ArrestedDialog;
    engine::Ref<engine::GameObject> Music;
    bool activ2 = false;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    friend void RegisterCopVsCar();
    void miacnox();
    void Arrested();
    void stopscript();
};
