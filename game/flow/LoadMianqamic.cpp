/*
 * Turns `number` and the stored progress into a scene name and hands it to the loader. A pair
 * without a route loads nothing, and the player stays in this scene.
 */
#include "game/flow/LoadMianqamic.h"

#include "platform/core/TypeRegistry.h"
#include "platform/loader/SceneLoader.h"
#include "platform/prefs/Prefs.h"

namespace {

// The scene a route leads to, or none for a combination the game does not route.
const char* Route(int number, int sceneTiv) {
    // Numbers 3 and 2 ignore the progress; number 1 needs it to be 0 or 1, so number 1 with 2
    // gives none.
    if (number == 3) return "BarClub";
    if (number == 2) return "SCI_Night_Club";
    if (number == 1 && sceneTiv == 1) return "Start_Game";
    if (number == 1 && sceneTiv == 0) return "Language";
    return nullptr;
}

}  // namespace

void LoadMianqamic::Start() {
    SaveDell = engine::Prefs::GetInt("savedelete", 0);
    if (SaveDell == 0) {
        engine::Prefs::DeleteAll();
        SaveDell = 1;
        // Written after DeleteAll, which would otherwise erase the mark and cause a wipe at each
        // start.
        engine::Prefs::SetInt("savedelete", 1);
    }
    scene_number = engine::Prefs::GetInt("sceneTiv", 0);
    if (const char* next = Route(number, scene_number)) Button->GetComponent<engine::SceneLoader>()->LoadScene(next);
}

void RegisterLoadMianqamic() {
    engine::TypeRegistry::Get()
        .RegisterComponent<LoadMianqamic>("LoadMianqamic")
        .Field("Button", &LoadMianqamic::Button)
        .Field("number", &LoadMianqamic::number)
        .Field("scene_number", &LoadMianqamic::scene_number)
        .Field("SaveDell", &LoadMianqamic::SaveDell);
}
