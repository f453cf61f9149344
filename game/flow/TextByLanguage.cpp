/*
 * Sets a caption once, when its object is created, so a later change of language does not reach
 * it. An initialiser has to run earlier; until then the language is English.
 */
#include "game/flow/TextByLanguage.h"

#include "game/flow/LanguageInitializer.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace Game::Scripts::LanguageService {

void TextByLanguage::Awake() {
    std::string shown;
    for (const TextByLang& record : textByLanguages)
        if (record.language == LanguageInitializer::CurrentLanguage.get()) {
            shown = record.text;
            break;
        }
    // Runs without a match too, so text placed in the scene never shows through in the wrong
    // language.
    GetComponent<engine::Text>()->SetText(shown);
}

}  // namespace Game::Scripts::LanguageService

void RegisterTextByLanguage() {
    using namespace Game::Scripts::LanguageService;
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    r.RegisterRecord<TextByLang>("TextByLang").Field("language", &TextByLang::language).Field("text", &TextByLang::text);
    r.RegisterComponent<TextByLanguage>("TextByLanguage").Field("textByLanguages", &TextByLanguage::textByLanguages);
}
