#pragma once
// BirdFly: birds that fly off once Sam (on foot or punching) comes near. The trigger's own box
// collider goes off, so it fires once; 3 s later the trigger moves away to a fixed place.
#include "platform/audio/AudioSource.h"
#include "platform/birds/LandingSpotController.h"
#include "platform/core/Component.h"

class BirdFly : public engine::Component {
public:
    engine::Ref<engine::LandingSpotController> _landingSpotController;
    engine::Ref<engine::AudioSource> Birs_SFX;

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    friend void RegisterBirdFly();
    void MoveAway();
};
