#pragma once
// EventTrigger: pointer events of a UI object bound to operations in the scene. The event system
// sends them to the nearest object with a control or an EventTrigger under the pointer: onPointerDown
// when a finger or button 0 goes down on it, onDrag each frame the pointer moves while held,
// onPointerUp when it lifts (wherever it is then), onPointerClick when it lifts over the same object.
// The operations read where the pointer is from EventSystem::pointerPosition().
#include "platform/core/SceneEvent.h"
#include "platform/core/Component.h"

namespace engine {

class EventTrigger : public Component {
public:
    SceneEvent onPointerDown;
    SceneEvent onDrag;
    SceneEvent onPointerUp;
    SceneEvent onPointerClick;
};

}  // namespace engine
