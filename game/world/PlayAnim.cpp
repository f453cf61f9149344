/*
 * Starts a fixed animator state at each trigger entry, without looking at what entered.
 */
#include "game/world/PlayAnim.h"

#include "platform/core/TypeRegistry.h"

void PlayAnim::OnTriggerEnter(engine::Collider&) { anim->Play("Rain_Anim"); }

void RegisterPlayAnim() {
    engine::TypeRegistry::Get().RegisterComponent<PlayAnim>("PlayAnim").Field("anim", &PlayAnim::anim);
}
