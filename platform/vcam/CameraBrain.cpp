/*
 * Copies the live virtual camera's pose and field of view to the brain's object and its Camera, in
 * LateUpdate or on a direct ManualUpdate call.
 */
#include "platform/vcam/CameraBrain.h"

#include "platform/core/GameObject.h"
#include "platform/rendering/Camera.h"
#include "platform/vcam/VirtualCamera.h"

namespace engine {

void CameraBrain::LateUpdate() { ManualUpdate(); }

void CameraBrain::ManualUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    // Assigned before the null check, so the field is emptied when no camera is live.
    activeVirtualCamera = Ref<VirtualCamera>(live);
    if (!live) return;
    // Has to run before the pose is read, or the brain would copy an outdated placement.
    live->UpdatePose();
    const Transform& pose = live->transform();
    transform().SetPositionAndRotation(pose.position(), pose.rotation());
    if (Ref<Camera> camera = GetComponent<Camera>()) camera->fieldOfView = live->fieldOfView;
}

}  // namespace engine
