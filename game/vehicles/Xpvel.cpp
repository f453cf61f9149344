/*
 * Answers a collision with one of two animator states, chosen by nmbr; a value other than 0 or 1
 * plays nothing.
 */
#include "game/vehicles/Xpvel.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision.h"

using namespace engine;

void Xpvel::OnCollisionEnter(Collision& collision) {
    if (nmbr == 0) GetComponent<Animator>()->Play("Hit_Two");
    // The tag matters only for role 1.
    if (collision.gameObject->CompareTag("dambul") && nmbr == 1) GetComponent<Animator>()->Play("Jartvel");
}

void RegisterXpvel() { TypeRegistry::Get().RegisterComponent<Xpvel>("Xpvel").Field("nmbr", &Xpvel::nmbr); }
