/*
 * Turns one object's entry into a scene change, comparing object identity, so a collider on a
 * child object of `tuft` does not count.
 */
#include "game/story/lvl2.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"

void lvl2::OnTriggerEnter(engine::Collider& other) {
    if (&other.gameObject() != tuft.get()) return;
    engine::SceneManager::LoadScene(level);
    // Runs after the load request, within the same call.
    if (lvl) engine::Prefs::SetInt("StartSave", 4);
}

void Registerlvl2() {
    engine::TypeRegistry::Get()
        .RegisterComponent<lvl2>("lvl2")
        .Field("tuft", &lvl2::tuft)
        .Field("level", &lvl2::level)
        .Field("lvl", &lvl2::lvl);
}
