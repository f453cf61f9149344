#pragma once
// The simulated in-world advert SDK: adverts drawn on placements (AdPlacement) inside the 3D world.
// The game sets the GDPR consent, initialises and terminates the SDK and tells it which camera
// looks at the world. Its state is forgotten when an application run starts. Each call is written
// to the trace.
#include "platform/core/Ref.h"

namespace engine {

class Camera;

class InWorldAds {
public:
    static void SetGdprConsent(bool consent);
    static void Init();
    static void Terminate();
    static void SetMainCamera(const Ref<Camera>& camera);

    static bool initialized();
    static bool gdprConsent();
    static Ref<Camera> mainCamera();
    static int cameraChanges();  // SetMainCamera calls in this run

    // Forgets the run's state; the simulator calls it when an application run starts or ends.
    static void ResetRun();
};

}  // namespace engine
