#pragma once
// Follow_Me: a monster that chases the player with its navigation agent once the player (a collider
// tagged "Player") has come into its trigger volume, and dies on touching an object tagged "Xlinq".
// Its agent heads for the player every frame, but stays put while stopped, as it is from the start
// until the player comes near; the animator on the agent's object gets "Speed" = the squared length
// of the agent's velocity. The chase cannot be stopped.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/physics/NavMeshAgent.h"

class Follow_Me final : public engine::Component {
public:
    engine::Ref<engine::NavMeshAgent> enemy;  // the monster's agent
    engine::Ref<engine::Transform> Player;    // whom it chases
    bool active_xlinq = false;                // state: true once the chase runs (read by nothing)
    engine::Ref<engine::AudioSource> SFX;     // the chase starts
    engine::Ref<engine::AudioSource> Monster_Die;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;
};
