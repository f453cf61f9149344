/*
 * Picks between two caption objects by the stored language, enabling the text of one and disabling
 * the other's. The captions are handled as a pair: if either is missing, neither is touched.
 */
#include "game/flow/Language_2.h"

#include "game/ads/AdsSystem.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"

void Language_2::Start() {
    scene_number = 1;
    // LoadMianqamic reads this key: with 1 stored, its number 1 leads to "Start_Game" and no
    // longer to "Language".
    engine::Prefs::SetInt("sceneTiv", 1);
    tivLang = engine::Prefs::GetInt("LangTivSave");
    if (tivLang == 0 && RussMissions && EngMissions) {
        EngMissions->GetComponent<engine::Text>()->SetEnabled(true);
        RussMissions->GetComponent<engine::Text>()->SetEnabled(false);
    }
    if (tivLang == 1 && RussMissions && EngMissions) {
        if (Skip) {
            Skip->SetText("Пропустить");
            GarageRus->SetText("Гараж");
        }
        EngMissions->GetComponent<engine::Text>()->SetEnabled(false);
        RussMissions->GetComponent<engine::Text>()->SetEnabled(true);
    }
    // Shown whatever became of the captions; AdsSystem::Instance has to be set by this time.
    AdsSystem::Instance->ShowBanner(engine::BannerPosition::TopCenter);
}

void RegisterLanguage_2() {
    engine::TypeRegistry::Get()
        .RegisterComponent<Language_2>("Language_2")
        .Field("tivLang", &Language_2::tivLang)
        .Field("RussMissions", &Language_2::RussMissions)
        .Field("EngMissions", &Language_2::EngMissions)
        .Field("Skip", &Language_2::Skip)
        .Field("GarageRus", &Language_2::GarageRus)
        .Field("scene_number", &Language_2::scene_number);
}
