#pragma once
// TextByLanguage: at creation, fills the UI text of its own object from the first record whose
// language is the run's current language; with no such record the text becomes empty.
#include "game/framework/RegisteredLanguages.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace Game::Scripts::LanguageService {

struct TextByLang {
    RegisteredLanguages language = RegisteredLanguages::English;
    std::string text;
};

class TextByLanguage : public engine::Component {
public:
    std::vector<TextByLang> textByLanguages;

protected:
    void Awake() override;
};

}  // namespace Game::Scripts::LanguageService
