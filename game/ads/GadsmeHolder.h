#pragma once
// GadsmeHolder: keeps the in-world advert placements of the open scenes (searched again at every
// change of the active scene) and lets a press reach them only when it is not on the UI: at each
// press of the primary pointer every placement's click interaction is switched on when the pointer
// is off the UI and off when it is over it.
#include "platform/ads/AdPlacement.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"

#include <vector>

class GadsmeHolder : public engine::Component {
public:
    std::vector<engine::Ref<engine::AdPlacement>> gadsmePlacements;

    // Searches the placements and follows the active scene.
    void Init();
    // A hit lies on the layer named "UI".
    bool IsPointerOverUIElement(const std::vector<engine::RaycastResult>& results) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void FindPlacements();
    void OnActiveSceneChanged(engine::Scene& previous, engine::Scene& next);
    void SwitchClickInteraction(const engine::Vector2& pointer);

    bool searched_ = false;  // a placement list exists (the first search has run)
};
