#pragma once
// CameraBrain: sits on an object with a Camera and, while enabled on an active object, hands the
// camera to the live virtual camera (VirtualCamera.h). Every frame, in LateUpdate, it has the live
// virtual camera place itself and then puts the brain's own object at that pose and the Camera's
// field of view at the virtual camera's lens, cutting straight to a new live camera (no blend).
// Without a live virtual camera it leaves the camera as it is. A disabled brain drives nothing, so
// another component (a follow camera) may drive the same camera meanwhile.
#include "platform/core/Component.h"

namespace engine {

class VirtualCamera;

class CameraBrain final : public Component {
public:
    // Run-time state: the virtual camera the brain put on its camera last, or empty.
    Ref<VirtualCamera> activeVirtualCamera;

    // Drives the camera from the live virtual camera now (LateUpdate does this every frame).
    void ManualUpdate();

protected:
    void LateUpdate() override;

private:
    friend void RegisterVcamTypes();
};

}  // namespace engine
