/*
 * Keeps UiSystem's canvas list, where ray casts start, in step with enabling, and tells whether a
 * disabled canvas hides an object.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace engine {

bool Canvas::Shows(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& canvas : t->gameObject().GetComponents<Canvas>())
            if (!canvas->enabled()) return false;
    return true;
}

void Canvas::OnEnable() { UiSystem::Get().AddCanvas(*this); }
void Canvas::OnDisable() { UiSystem::Get().RemoveCanvas(*this); }

}  // namespace engine
