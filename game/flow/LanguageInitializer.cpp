/*
 * Decides the language and passes it on by two routes: the class-wide CurrentLanguage, which
 * TextByLanguage reads, and the Language component, which stores the number that Language_2 reads
 * later. It works in Awake so that the choice is made before this object's Start.
 */
#include "game/flow/LanguageInitializer.h"

#include "game/analytics/CustomAnalyticsService.h"
#include "platform/app/Device.h"
#include "platform/core/TypeRegistry.h"

namespace Game::Scripts::LanguageService {

void LanguageInitializer::Awake() {
    // The device decides on each run, so a choice stored earlier is overwritten. Both branches
    // call through `language`, which therefore has to be set.
    if (engine::Device::current().language == engine::SystemLanguage::Russian) {
        CurrentLanguage = RegisteredLanguages::Russian;
        language->Rus();
    } else {
        CurrentLanguage = RegisteredLanguages::English;
        language->Eng();
    }
    CustomAnalytics::CustomAnalyticsService::InitializeAnalytics();
}

}  // namespace Game::Scripts::LanguageService

void RegisterLanguageInitializer() {
    using Game::Scripts::LanguageService::LanguageInitializer;
    using Game::Scripts::LanguageService::RegisteredLanguages;
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    r.RegisterEnum<RegisteredLanguages>("RegisteredLanguages",
                                        {{"English", RegisteredLanguages::English}, {"Russian", RegisteredLanguages::Russian}});
    r.RegisterComponent<LanguageInitializer>("LanguageInitializer")
        .ClassField("CurrentLanguage", LanguageInitializer::CurrentLanguage)
        .Field("language", &LanguageInitializer::language);
}
