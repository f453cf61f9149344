/*
 * Passes consent and the current main camera to the in-world advert SDK. AdsSystem calls
 * InitInstance while it awakes and Init(bool) once the mediation SDK has reported; from
 * InitInstance until OnDisable, each change of the active scene runs SetCamera.
 */
#include "game/ads/GadsmeAdsManager.h"

#include "platform/ads/InWorldAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/SceneManager.h"

using engine::Delegate;
using engine::Scene;

void GadsmeAdsManager::InitInstance() {
    // Only the first manager becomes instance, but the steps below run for whichever object is
    // called.
    if (!instance) instance = engine::Ref<GadsmeAdsManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    engine::SceneManager::activeSceneChanged.Subscribe(
        Delegate<void(Scene&, Scene&)>(this, &GadsmeAdsManager::SetCamera));
}

void GadsmeAdsManager::OnDisable() {
    engine::SceneManager::activeSceneChanged.Unsubscribe(
        Delegate<void(Scene&, Scene&)>(this, &GadsmeAdsManager::SetCamera));
}

void GadsmeAdsManager::Init(bool isGdprApplied) {
    // The consent flag goes in first, so that the SDK already has it when it initialises.
    engine::InWorldAds::SetGdprConsent(isGdprApplied);
    engine::InWorldAds::Init();
}

void GadsmeAdsManager::Init() {
    Init(engine::MediationSettings::userConsentStatus() == engine::ConsentStatus::Accepted);
}

void GadsmeAdsManager::Init(const engine::SdkConfiguration&) {
    // Nothing is read from the configuration, and _camera is left as it was; only SetCamera stores
    // it.
    SetMainCamera(engine::Camera::main());
    Init();
}

void GadsmeAdsManager::SetMainCamera(const engine::Ref<engine::Camera>& camera) {
    engine::InWorldAds::SetMainCamera(camera);
}

void GadsmeAdsManager::Terminate() { engine::InWorldAds::Terminate(); }

void GadsmeAdsManager::SetCamera(Scene&, Scene&) {
    _camera = engine::Camera::main();
    SetMainCamera(_camera);
}

// instance is class-wide; Init(bool), Init(configuration) and SetMainCamera take arguments, so they
// are code operations only.
void RegisterGadsmeAdsManager() {
    // Init is overloaded, so the cast selects the form without arguments.
    engine::TypeRegistry::Get()
        .RegisterComponent<GadsmeAdsManager>("GadsmeAdsManager")
        .ClassField("instance", GadsmeAdsManager::instance)
        .Field("_camera", &GadsmeAdsManager::_camera)
        .Operation("InitInstance", &GadsmeAdsManager::InitInstance)
        .Operation("Init", static_cast<void (GadsmeAdsManager::*)()>(&GadsmeAdsManager::Init))
        .Operation("Terminate", &GadsmeAdsManager::Terminate);
}
