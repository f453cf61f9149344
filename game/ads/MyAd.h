#pragma once
// MyAd: a first-visit animation. Until ad() has been called once on this device, the animator on
// MyAdsTrue is enabled at every start; the stored "CityStartt" marks that it has been called.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string>

class MyAd : public engine::Component {
public:
    std::string StartAd;
    engine::Ref<engine::GameObject> MyAdsTrue;

    void ad();

protected:
    void Start() override;
};
