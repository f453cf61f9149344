#pragma once
// FollowCamera: keeps its object at `distance` behind the point `targetOffset` above its target.
//
// Every LateUpdate (after the target has moved for the frame), an enabled follow camera on an active
// object with a target puts its object at target position + targetOffset - forward x distance, where
// forward is the camera's own viewing direction: the camera keeps its orientation and looks at that
// point. A negative distance puts it in front of the point, looking away. Without a target it stays
// where it is.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace engine {

class FollowCamera final : public Component {
public:
    Ref<Transform> target;
    float distance = 5;        // world units from the look point
    Vector3 targetOffset{0};   // added to the target's world position

    // The point the camera looks at; the camera's own position without a target.
    Vector3 lookPoint() const;
    // Moves the camera to its place now (LateUpdate does this every frame).
    void Follow();

protected:
    void LateUpdate() override { Follow(); }
};

}  // namespace engine
