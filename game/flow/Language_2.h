#pragma once
// Language_2: on the first scene of play. Before its first frame it marks the language scene as
// done ("sceneTiv" = 1), shows the mission captions in the stored language and shows the banner.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class Language_2 : public engine::Component {
public:
    int tivLang = 0;
    engine::Ref<engine::GameObject> RussMissions;  // may be empty
    engine::Ref<engine::GameObject> EngMissions;   // may be empty
    engine::Ref<engine::Text> Skip;                // may be empty
    engine::Ref<engine::Text> GarageRus;           // may be empty
    int scene_number = 0;

protected:
    void Start() override;
};
