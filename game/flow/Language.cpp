/*
 * Holds the language as a number, 0 for English and 1 for Russian, and writes the field and the
 * stored value together so that they agree.
 */
#include "game/flow/Language.h"

#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"

void Language::Rus() {
    tivLang = 1;
    engine::Prefs::SetInt("LangTivSave", 1);
    if (Loading) Loading->SetText("Загрузка. . .");
}

void Language::Eng() {
    tivLang = 0;
    engine::Prefs::SetInt("LangTivSave", 0);
    if (Loading) Loading->SetText("LOADING. . .");
}

// Reads the stored number back, so a choice made earlier, as in LanguageInitializer's Awake, is
// kept.
void Language::Start() { tivLang = engine::Prefs::GetInt("LangTivSave"); }

void RegisterLanguage() {
    engine::TypeRegistry::Get()
        .RegisterComponent<Language>("Language")
        .Field("Loading", &Language::Loading)
        .Field("tivLang", &Language::tivLang)
        .Operation("Rus", &Language::Rus)
        .Operation("Eng", &Language::Eng);
}
