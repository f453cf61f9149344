#pragma once

namespace Game::Scripts::LanguageService {

// The game's two languages. The numbers are the stored values of "LangTivSave" and of every
// `tivLang` field.
enum class RegisteredLanguages { English = 0, Russian = 1 };

}  // namespace Game::Scripts::LanguageService
