#pragma once
// LanguageInitializer: at creation, sets the run's current language from the device's system
// language (Russian gives Russian, any other English), stores it through `language`, and starts the
// analytics service.
#include "game/flow/Language.h"
#include "game/framework/RegisteredLanguages.h"
#include "platform/core/ClassState.h"
#include "platform/core/Component.h"

namespace Game::Scripts::LanguageService {

class LanguageInitializer : public engine::Component {
public:
    engine::Ref<::Language> language;
    // Shared by the whole application run; English until an initialiser sets it.
    static inline engine::ClassState<RegisteredLanguages> CurrentLanguage{RegisteredLanguages::English};

protected:
    void Awake() override;
};

}  // namespace Game::Scripts::LanguageService
