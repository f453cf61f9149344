/*
 * Steers a navigation agent to a target for as long as isClicked is set. DiannaWaking sets the
 * flag, Update renews the destination and clears the flag on arrival, and the other operations
 * touch only the animator, which Start must have found first.
 */
#include "game/story/DianchoWalk.h"

#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

using namespace engine;

namespace {
constexpr float kStopDistance = 2;
}

void DianchoWalk::Start() {
    dianAninator = GetComponent<Animator>();
    isClicked = false;
}

void DianchoWalk::DiannaWaking() {
    agent->SetDestination(target->transform().position());
    isClicked = true;
}

// Within 2 units she stops following the target; where her agent then halts is its own stopping
// distance, set in the scene.
void DianchoWalk::Update() {
    if (!isClicked) return;
    agent->SetDestination(target->transform().position());
    // The test is strict, so at exactly 2 units she still follows.
    if (glm::distance(transform().position(), target->transform().position()) < kStopDistance) {
        isClicked = false;
        // Set only on arrival and cleared by DiannaWaking2. DiannaWaking changes no animation
        // itself.
        dianAninator->SetBool("Walk&Idle", true);
    }
}

void DianchoWalk::DiannaWaking2() {
    dianAninator->Play("girl_idle2");
    dianAninator->SetBool("Walk&Idle", false);
}

void DianchoWalk::DiannaDance() { dianAninator->SetBool("Dance", true); }
// Plays the same state as DiannaWaking2 but leaves the "Walk&Idle" flag as it is.
void DianchoWalk::WALK() { dianAninator->Play("girl_idle2"); }

void RegisterDianchoWalk() {
    TypeRegistry::Get()
        .RegisterComponent<DianchoWalk>("DianchoWalk")
        .Field("target", &DianchoWalk::target)
        .Field("agent", &DianchoWalk::agent)
        .Field("dianAninator", &DianchoWalk::dianAninator)
        .Field("isClicked", &DianchoWalk::isClicked)
        .Operation("DiannaWaking", &DianchoWalk::DiannaWaking)
        .Operation("DiannaWaking2", &DianchoWalk::DiannaWaking2)
        .Operation("DiannaDance", &DianchoWalk::DiannaDance)
        .Operation("WALK", &DianchoWalk::WALK);
}
