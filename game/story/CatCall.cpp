/*
 * Compares the distance to the "GirlTarget" object on each frame and either ends the run with a
 * fall or starts a run that was called for. isClicked works as an inverted latch: false means a
 * call is waiting, and Update sets it again on departure, so one func1 call gives one run. The
 * trigger methods only show and hide the button.
 */
#include "game/story/CatCall.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"

using namespace engine;

void CatCall::Start() {
    Player = GameObject::FindWithTag("GirlTarget");
    _agent = GetComponent<NavMeshAgent>();
    but->SetActive(false);
}

// Arrived: the character falls, placed again on every frame the cat stays that close. Far off
// and called: the cat sets off toward the target.
void CatCall::Update() {
    // Between 2 and 8 units nothing is changed: a run under way goes on, and a call made at 5
    // units waits until the distance reaches 8.
    const float a = glm::distance(transform().position(), Player->transform().position());
    if (a <= 2) {
        _agent->SetEnabled(false);
        anim->transform().SetPosition(Vector3(1051.777f, 17.61744f, 446.9494f));
        anim->GetComponent<CapsuleCollider>()->center = Vector3(0, 1.29f, 0);
        anim->Play("Falling");
    }
    if (a >= 8 && !isClicked) {
        _agent->SetEnabled(true);
        anim->Play("RunFwdStart_R135");
        isClicked = true;
        // The destination is taken once, at departure, and is not renewed if Player moves. The
        // agent had to be enabled first, because an arrival switches it off.
        _agent->SetDestination(Player->transform().position());
    }
}

void CatCall::func1() { isClicked = false; }
void CatCall::myau() { Audio->Play(); }
void CatCall::GirlTalk() { anim->SetBool("Talk", true); }

// Moves Player itself, so the distance Update measures changes with it.
void CatCall::MardTransform() {
    Player->transform().SetPositionAndRotation(Vector3(-5.394f, -1.36954f, -2.585f), Euler(0, 0, 0));
}

void CatCall::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("dambul")) but->SetActive(true);
}

void CatCall::OnTriggerExit(Collider& other) {
    if (other.CompareTag("dambul")) but->SetActive(false);
}

void RegisterCatCall() {
    TypeRegistry::Get()
        .RegisterComponent<CatCall>("CatCall")
        .Field("_agent", &CatCall::_agent)
        .Field("Player", &CatCall::Player)
        .Field("EnemyDistanceRun", &CatCall::EnemyDistanceRun)
        .Field("mtecucich", &CatCall::mtecucich)
        .Field("anim", &CatCall::anim)
        .Field("isClicked", &CatCall::isClicked)
        .Field("Audio", &CatCall::Audio)
        .Field("but", &CatCall::but)
        .Operation("func1", &CatCall::func1)
        .Operation("myau", &CatCall::myau)
        .Operation("GirlTalk", &CatCall::GirlTalk)
        .Operation("MardTransform", &CatCall::MardTransform);
}
