/*
 * Switches a character's animator and footstep sounds together as a tagged collider enters and
 * leaves this trigger.
 */
#include "game/player/Swimming.h"

#include "platform/animation/Animator.h"
#include "platform/character/CharacterMotor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

using namespace engine;

// Footsteps go silent before the swim animation starts and come back only after it is switched
// off, so they stay muted throughout the change. The object needs both components.
void Swimming::SetSwimming(bool swimming) {
    if (swimming) animPivot->GetComponent<CharacterMotor>()->footstepSounds = false;
    animPivot->GetComponent<Animator>()->SetBool("Swiming", swimming);
    if (!swimming) animPivot->GetComponent<CharacterMotor>()->footstepSounds = true;
}

void Swimming::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("dambul")) SetSwimming(true);
}

void Swimming::OnTriggerExit(Collider& other) {
    if (other.CompareTag("dambul")) SetSwimming(false);
}

void RegisterSwimming() {
    TypeRegistry::Get().RegisterComponent<Swimming>("Swimming").Field("animPivot", &Swimming::animPivot);
}
