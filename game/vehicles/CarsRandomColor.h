#pragma once
// CarsRandomColor: each time it is enabled the car gets one paint of `selectedMaterials`, drawn at
// random, in every slot of its body renderers that holds the paint slot `materialName1` or a paint of
// the set already (a worn paint reads "<paint> (Instance)"), so the car changes colour at every
// enabling. Other slots keep their materials.
#include "platform/core/Component.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/Renderer.h"

#include <string>
#include <vector>

class CarsRandomColor : public engine::Component {
public:
    std::string materialName1;
    std::vector<engine::Ref<engine::Material>> selectedMaterials;
    std::vector<engine::Ref<engine::Renderer>> currRenderers;

protected:
    void OnEnable() override;

private:
    void Repaint(engine::Renderer& renderer, const engine::Ref<engine::Material>& paint) const;
};
