#pragma once
// Language: selects English or Russian, stores the choice under "LangTivSave" and sets the
// "loading" caption in that language. LanguageInitializer calls it at every start.
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class Language : public engine::Component {
public:
    engine::Ref<engine::Text> Loading;  // may be empty
    int tivLang = 0;

    void Rus();
    void Eng();

protected:
    void Start() override;
};
