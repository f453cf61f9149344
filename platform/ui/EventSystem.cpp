/*
 * Answers which UI lies under a screen point and which object would take a tap there. RaycastAll
 * takes the canvases registered in UiSystem, keeps and sorts the root ones, and lets a Caster walk
 * each hierarchy, so that the hits come out in drawing order and are then reversed. TapTarget
 * climbs from the first hit to a control or trigger. UiSystem runs both when a pointer goes down
 * and again when it lifts over a target.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace engine {
namespace {

// Walks a root canvas's hierarchy in drawing order, carrying what the groups above allow.
struct Caster {
    Vector2 point;
    std::vector<RaycastResult> hits;  // in drawing order, bottom first

    // Adds a parent before its children and earlier siblings before later ones, which is the
    // drawing order. Returning early for an inactive object or a disabled canvas skips the whole
    // subtree.
    void Visit(const GameObject& go, int sortingOrder, bool blocks) {
        if (!go.activeInHierarchy()) return;
        if (auto canvas = go.GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
        // A group that blocks nothing does not end the walk, because a group further down may
        // ignore its parents: with blocks false, ignoreParentGroups and blocksRaycasts both true
        // give (true || false) && true, so casts hit again from there.
        if (auto group = go.GetComponent<CanvasGroup>(); group && group->enabled())
            blocks = (group->ignoreParentGroups || blocks) && group->blocksRaycasts;
        if (blocks && IsTarget(go)) hits.push_back({Ref<GameObject>(const_cast<GameObject*>(&go)), point, sortingOrder});
        for (const Transform* child : go.transform().children()) Visit(child->gameObject(), sortingOrder, blocks);
    }

    // An object has at most one graphic and one rectangle.
    bool IsTarget(const GameObject& go) const {
        auto graphic = go.GetComponent<Graphic>();
        if (!graphic || !graphic->enabled() || !graphic->raycastTarget) return false;
        auto rect = go.GetComponent<RectTransform>();
        return rect && rect->Contains(point);
    }
};

}  // namespace

EventSystem* EventSystem::current() {
    const auto& all = UiSystem::Get().eventSystems();
    return all.empty() ? nullptr : all.front();
}

void EventSystem::OnEnable() { UiSystem::Get().AddEventSystem(*this); }
void EventSystem::OnDisable() { UiSystem::Get().RemoveEventSystem(*this); }

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    // Root canvases (no canvas above them) in drawing order: by sortingOrder, then by their place
    // in the hierarchy (scene, then sibling indices from the root down).
    struct RootCanvas {
        int sortingOrder;
        std::vector<int> place;
        const GameObject* object;
    };
    const auto& scenes = World::Current().scenes();
    std::vector<RootCanvas> roots;
    for (const Canvas* canvas : UiSystem::Get().canvases()) {
        const GameObject& go = canvas->gameObject();
        bool nested = false;
        // A disabled canvas above counts too, so a canvas nested under it is not cast on its own.
        // Nested canvases are reached by the walk from their root, with the root's sortingOrder.
        for (const Transform* t = go.transform().parent(); t && !nested; t = t->parent())
            nested = static_cast<bool>(t->gameObject().GetComponent<Canvas>());
        if (nested) continue;
        RootCanvas root{canvas->sortingOrder, {}, &go};
        for (const Transform* t = &go.transform(); t; t = t->parent()) root.place.push_back(t->GetSiblingIndex());
        const auto scene = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &go.scene(); });
        // Indices are gathered from the object upwards with the scene last, then reversed so that
        // the comparison starts at the scene. Child 0 of root object 2 in scene 1 gives {0, 2, 1},
        // then {1, 2, 0}.
        root.place.push_back(static_cast<int>(scene - scenes.begin()));
        std::reverse(root.place.begin(), root.place.end());
        roots.push_back(std::move(root));
    }
    std::sort(roots.begin(), roots.end(), [](const RootCanvas& a, const RootCanvas& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.place < b.place;
    });

    Caster caster{screenPoint, {}};
    for (const RootCanvas& root : roots) {
        const Transform* parent = root.object->transform().parent();
        // The walk starts at the canvas itself, so what the groups above it allow has to be passed
        // in.
        caster.Visit(*root.object, root.sortingOrder, !parent || CanvasGroup::BlocksRaycasts(parent->gameObject()));
    }
    std::reverse(caster.hits.begin(), caster.hits.end());
    return caster.hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    const Vector2 pointer = Input::touchCount() > 0 ? Input::GetTouch(0).position : Vector2(Input::mousePosition());
    return !RaycastAll(pointer).empty();
}

GameObject* EventSystem::TapTarget(const std::vector<RaycastResult>& hits) {
    if (hits.empty() || !hits.front().gameObject) return nullptr;
    // Only the topmost hit is followed. A graphic with no control or trigger on it or above it
    // therefore keeps taps from whatever lies behind it.
    for (Transform* t = &hits.front().gameObject->transform(); t; t = t->parent()) {
        GameObject& go = t->gameObject();
        if (go.GetComponent<Selectable>() || go.GetComponent<EventTrigger>()) return &go;
    }
    return nullptr;
}

Vector2 EventSystem::pointerPosition() {
    if (auto p = UiSystem::Get().dispatchingPointer()) return *p;
    return Vector2(Input::mousePosition());
}

}  // namespace engine
