/*
 * Decides whether a control accepts a tap. Click tests the conditions in turn, and only when all
 * pass calls the derived control's Press.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Interactable(gameObject()); }

ClickResult Selectable::Click() {
    // The first failing check gives the reason, so the control's own state is reported before that
    // of a group or canvas.
    auto ignored = [](const char* why) { return ClickResult{false, why}; };
    if (!gameObject().activeInHierarchy()) return ignored("its object is inactive");
    if (!enabled()) return ignored("the component is disabled");
    if (!interactable) return ignored("it is not interactable");
    if (!CanvasGroup::Interactable(gameObject())) return ignored("a canvas group above it is not interactable");
    if (!Canvas::Shows(gameObject())) return ignored("its canvas is disabled");
    Press();
    return {true, ""};
}

}  // namespace engine
