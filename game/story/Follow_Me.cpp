/*
 * Drives a chasing monster whose agent is given a destination on each frame but is held by Stop
 * until a "Player" entry resumes it.
 */
#include "game/story/Follow_Me.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

using namespace engine;

namespace {
constexpr float kDieSeconds = 1;
}

void Follow_Me::Start() {
    active_xlinq = false;
    enemy->Stop();
}

void Follow_Me::Update() {
    active_xlinq = true;
    enemy->SetDestination(Player->position());
    const Vector3 v = enemy->velocity;
    // The value is the squared speed, 9 for an agent moving at 3 units per second, so animator
    // thresholds have to be squared as well.
    enemy->GetComponent<Animator>()->SetFloat("Speed", glm::dot(v, v));
}

void Follow_Me::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    active_xlinq = true;
    enemy->Resume();
    SFX->Play();
}

void Follow_Me::OnCollisionEnter(Collision& collision) {
    if (!collision.gameObject->CompareTag("Xlinq")) return;
    // The object stays for one more second, during which Update keeps sending the agent after the
    // player.
    Destroy(gameObject(), kDieSeconds);
    Monster_Die->Play();
}

void RegisterFollow_Me() {
    TypeRegistry::Get()
        .RegisterComponent<Follow_Me>("Follow_Me")
        .Field("enemy", &Follow_Me::enemy)
        .Field("Player", &Follow_Me::Player)
        .Field("active_xlinq", &Follow_Me::active_xlinq)
        .Field("SFX", &Follow_Me::SFX)
        .Field("Monster_Die", &Follow_Me::Monster_Die);
}
