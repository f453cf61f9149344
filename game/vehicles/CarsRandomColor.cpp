/*
 * Draws one paint per enabling and hands it to all listed renderers, so the body parts match. Each
 * renderer's slots are edited in a copied list, which takes effect only through SetMaterials.
 */
#include "game/vehicles/CarsRandomColor.h"

#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"

using namespace engine;

void CarsRandomColor::OnEnable() {
    // An empty paint list makes at() throw here, before any renderer is touched.
    const Ref<Material>& paint = selectedMaterials.at(Random::Range(0, static_cast<int>(selectedMaterials.size())));
    for (const Ref<Renderer>& renderer : currRenderers) Repaint(*renderer, paint);
}

void CarsRandomColor::Repaint(Renderer& renderer, const Ref<Material>& paint) const {
    std::vector<Ref<Material>> slots = renderer.materials();
    for (size_t j = 0; j < slots.size(); ++j) {
        if (slots[j] && slots[j]->name == materialName1) {
            slots[j] = paint;
            renderer.SetMaterials(slots);
        }
        for (const Ref<Material>& m : selectedMaterials) {
            // The whole name has to match: with only "Red" in the set, "Red (Instance)" is
            // replaced and "Dark Red (Instance)" stays.
            if (slots[j] && slots[j]->name == m->name + " (Instance)") {
                slots[j] = paint;
                renderer.SetMaterials(slots);
            }
        }
    }
}

void RegisterCarsRandomColor() {
    TypeRegistry::Get()
        .RegisterComponent<CarsRandomColor>("CarsRandomColor")
        .Field("materialName1", &CarsRandomColor::materialName1)
        .Field("selectedMaterials", &CarsRandomColor::selectedMaterials)
        .Field("currRenderers", &CarsRandomColor::currRenderers);
}
