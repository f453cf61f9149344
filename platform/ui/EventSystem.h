#pragma once
// EventSystem: finds the UI under a screen point, and turns fingers and mouse button 0 into taps
// and drags of the UI. The current event system is the first enabled one on an active object.
//
// RaycastAll(point) lists the objects whose graphic (an enabled Image or Text with raycastTarget)
// has a RectTransform rectangle containing the point, topmost first. Only objects active in the
// hierarchy under an enabled Canvas take part; a CanvasGroup with blocksRaycasts false lets casts
// through its objects. Drawing order decides what is on top: root canvases by sortingOrder (equal
// orders in hierarchy order, scenes in load order), and within a canvas later siblings and deeper
// children above earlier ones.
//
// Each frame, after input is read, every touch and (when no touch is down or touches are not
// reported as the mouse) mouse button 0 is a pointer. A pointer that goes down picks the nearest
// object, from the topmost hit up through its parents, that has a control (Selectable) or an
// EventTrigger; it gets the pointer's down, drag and up events, and a tap (Selectable::Click) when
// the pointer lifts over it again. A canceled touch lifts without a tap. Without an event system
// nothing reacts to the pointer.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {

class GameObject;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition{0};
    int sortingOrder = 0;  // of its root canvas
};

class EventSystem : public Component {
public:
    static EventSystem* current();

    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // Whether the pointer (the first touch, else the mouse) is over a UI graphic.
    bool IsPointerOverGameObject() const;
    // The object under the pointer that would take a tap there, or null.
    static GameObject* TapTarget(const std::vector<RaycastResult>& hits);

    // The position of the pointer whose event is being sent; the mouse position otherwise.
    static Vector2 pointerPosition();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
