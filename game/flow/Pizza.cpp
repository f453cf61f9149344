/*
 * Chooses which of two menu buttons shows, by the stored progress.
 */
#include "game/flow/Pizza.h"

#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"

void Pizza::Start() {
    if (engine::Prefs::GetInt("TivSave") >= 7) Button_save();
}

void Pizza::Button_save() {
    Button1->SetActive(false);
    Button2->SetActive(true);
}

// This also removes "savedelete" and "sceneTiv", so LoadMianqamic then treats the game as a first
// run. The buttons stay as they are until Start runs again.
void Pizza::Clear_Save() { engine::Prefs::DeleteAll(); }

void RegisterPizza() {
    engine::TypeRegistry::Get()
        .RegisterComponent<Pizza>("Pizza")
        .Field("Button1", &Pizza::Button1)
        .Field("Button2", &Pizza::Button2)
        .Operation("Button_save", &Pizza::Button_save)
        .Operation("Clear_Save", &Pizza::Clear_Save);
}
