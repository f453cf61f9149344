/*
 * Plays an animation at start until a stored key exists.
 */
#include "game/ads/MyAd.h"

#include "platform/animation/Animator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"

void MyAd::Start() {
    StartAd = engine::Prefs::GetString("CityStartt");
    // Tests that the key exists, not what it holds, so ad() can mark it by writing back the text
    // read here.
    if (!engine::Prefs::HasKey("CityStartt")) MyAdsTrue->GetComponent<engine::Animator>()->SetEnabled(true);
}

void MyAd::ad() { engine::Prefs::SetString("CityStartt", StartAd); }

void RegisterMyAd() {
    engine::TypeRegistry::Get()
        .RegisterComponent<MyAd>("MyAd")
        .Field("StartAd", &MyAd::StartAd)
        .Field("MyAdsTrue", &MyAd::MyAdsTrue)
        .Operation("ad", &MyAd::ad);
}
