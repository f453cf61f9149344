#pragma once
// FollowCamera: keeps its object at `distance` behind the point `targetOffset` above its target.
//
// Every LateUpdate (after the target has moved for the frame), an enabled follow camera on an active
// object with a target puts its object at target position + targetOffset - forward x distance, where
// forward is the camera's own viewing direction: the camera keeps its orientation and looks at that
// point. A negative distance puts it in front of the point, looking away. Without a target it stays
// where it is.
//
// A camera shake moves the camera through Jolt: the camera moves at once, and the follow camera
// keeps that displacement on top of its next placement, for that frame only. So a camera placed
// every frame still shows each jolt, and returns to its place once the jolts stop.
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
    // Moves the camera by `by` and keeps that on top of the next placement.
    void Jolt(const Vector3& by);

protected:
    void LateUpdate() override { Follow(); }
    void OnDisable() override { jolt_ = Vector3(0); }

private:
    Vector3 jolt_{0};  // the jolts since the last placement
};

}  // namespace engine
