#pragma once
// GadsmeAdsManager: starts the in-world advert SDK with a GDPR-consent flag and keeps it pointed at
// the main camera of the active scene, handing the camera over at every change of the active scene.
#include "platform/ads/MediationSdk.h"
#include "platform/core/ClassState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/rendering/Camera.h"

class GadsmeAdsManager : public engine::Component {
public:
    static inline engine::ClassState<engine::Ref<GadsmeAdsManager>> instance{{}};
    engine::Ref<engine::Camera> _camera;

    // Registers this manager if none is yet, keeps it across scene loads and follows the active scene.
    void InitInstance();
    void Init(bool isGdprApplied);
    // Consent from the mediation SDK's user-consent status.
    void Init();
    void Init(const engine::SdkConfiguration& configuration);
    void SetMainCamera(const engine::Ref<engine::Camera>& camera);
    void Terminate();

protected:
    void OnDisable() override;

private:
    void SetCamera(engine::Scene& previous, engine::Scene& next);
};
