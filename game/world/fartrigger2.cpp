/*
 * Finds the animator of another object at Start, then switches it on and off as tagged colliders
 * enter and leave; both handlers go through Allow.
 */
#include "game/world/fartrigger2.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

void fartrigger2::Start() {
    ann = girl->GetComponent<engine::Animator>();
    // Off from the start, so nothing plays before the first entry.
    if (ann) ann->SetEnabled(false);
}

void fartrigger2::OnTriggerEnter(engine::Collider& other) { Allow(other, true); }
void fartrigger2::OnTriggerExit(engine::Collider& other) { Allow(other, false); }

void fartrigger2::Allow(engine::Collider& other, bool on) {
    // Start may have found no animator, so it is tested here too.
    if (other.CompareTag("Player") && ann) ann->SetEnabled(on);
}

void Registerfartrigger2() {
    engine::TypeRegistry::Get()
        .RegisterComponent<fartrigger2>("fartrigger2")
        .Field("girl", &fartrigger2::girl)
        .Field("ann", &fartrigger2::ann);
}
