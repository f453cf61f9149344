#include "game/ads/GadsmeHolder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"

#include <optional>

using engine::Delegate;
using engine::Scene;

namespace {
// Where the primary pointer went down in this frame, if it did: the first touch beginning, or mouse
// button 0 (which touches also press while they are reported as the mouse).
std::optional<engine::Vector2> PrimaryPress() {
    using engine::Input;
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began)
        return Input::GetTouch(0).position;
    if (Input::GetMouseButtonDown(0)) return engine::Vector2(Input::mousePosition());
    return std::nullopt;
}
}  // namespace

void GadsmeHolder::Init() {
    FindPlacements();
    engine::SceneManager::activeSceneChanged.Subscribe(
        Delegate<void(Scene&, Scene&)>(this, &GadsmeHolder::OnActiveSceneChanged));
}

void GadsmeHolder::OnDisable() {
    engine::SceneManager::activeSceneChanged.Unsubscribe(
        Delegate<void(Scene&, Scene&)>(this, &GadsmeHolder::OnActiveSceneChanged));
}

// Placements of a scene added beside the open ones join the list only when the active scene changes.
void GadsmeHolder::OnActiveSceneChanged(Scene&, Scene&) { FindPlacements(); }

void GadsmeHolder::FindPlacements() {
    gadsmePlacements = engine::FindObjectsOfType<engine::AdPlacement>();
    searched_ = true;
}

void GadsmeHolder::Update() {
    if (!searched_) return;
    if (const auto press = PrimaryPress()) SwitchClickInteraction(*press);
}

// Without an event system there is no UI to hit, so the pointer is off it. Placements destroyed
// since the last search are skipped.
void GadsmeHolder::SwitchClickInteraction(const engine::Vector2& pointer) {
    const engine::EventSystem* events = engine::EventSystem::current();
    const std::vector<engine::RaycastResult> hits =
        events ? events->RaycastAll(pointer) : std::vector<engine::RaycastResult>{};
    const bool overUi = IsPointerOverUIElement(hits);
    for (const engine::Ref<engine::AdPlacement>& placement : gadsmePlacements)
        if (placement) placement->clickInteraction = !overUi;
}

bool GadsmeHolder::IsPointerOverUIElement(const std::vector<engine::RaycastResult>& results) const {
    const int ui = engine::Layers::NameToLayer("UI");
    for (const engine::RaycastResult& hit : results)
        if (hit.gameObject->layer() == ui) return true;
    return false;
}

void RegisterGadsmeHolder() {
    engine::TypeRegistry::Get()
        .RegisterComponent<GadsmeHolder>("GadsmeHolder")
        .Field("gadsmePlacements", &GadsmeHolder::gadsmePlacements)
        .Operation("Init", &GadsmeHolder::Init);
}
