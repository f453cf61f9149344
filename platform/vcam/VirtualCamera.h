#pragma once
// VirtualCamera: a camera set-up (a pose and a lens) that a CameraBrain puts on its Camera while the
// virtual camera is live.
//
// Among the virtual cameras enabled on active objects, the live one is the one with the highest
// priority; of equal priorities, the one enabled most recently. When the brain drives its camera it
// asks the live virtual camera for its pose (UpdatePose) and copies the pose and the lens field of
// view. A plain virtual camera's pose is its own transform, placed first at follow's position plus
// followOffset when follow is set, and turned to look at lookAt when that is set.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <vector>

namespace engine {

class VirtualCamera : public Component {
public:
    float fieldOfView = 60;  // the lens, vertical degrees
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vector3 followOffset{0};  // world offset from follow

    // The live virtual camera now, or null.
    static VirtualCamera* Live();
    bool isLive() const { return Live() == this; }
    // Places this camera's transform for the frame; the brain calls it for the live camera.
    virtual void UpdatePose();

    ~VirtualCamera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterVcamTypes();
    uint64_t enabledOrder_ = 0;  // when it was last enabled, for ties of priority
};

}  // namespace engine
