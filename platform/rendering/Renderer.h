#pragma once
// Renderer: draws its object with one material per slot. The base of MeshRenderer.
//
// The scene gives the shared materials ("materials": ["$Asphalt", ...]); sharedMaterial(s) read and
// replace them. material()/materials() are this renderer's own copies: the first access to a slot
// copies its shared material into an instance named "<name> (Instance)", owned by the renderer and
// used by it from then on, so changing it never touches the shared asset or other renderers.
// SetMaterial(s) makes each slot use what it is given: one of the renderer's own instances stays in
// use as such, anything else becomes the slot's shared material and is copied again on the next
// access (so a slot given a shared paint reads "<paint> (Instance)" afterwards). SetSharedMaterial(s)
// replaces the shared materials and drops the instances in use. Instances live as long as the
// renderer.
#include "platform/core/Component.h"
#include "platform/rendering/Material.h"

#include <memory>
#include <vector>

namespace engine {

class Renderer : public Component {
public:
    Ref<Material> sharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    // The instance of slot 0 (made on first access), or empty when the renderer has no material.
    Ref<Material> material();
    void SetMaterial(Ref<Material> material);
    // The instances of every slot (made on first access); an empty slot reads empty.
    std::vector<Ref<Material>> materials();
    void SetMaterials(const std::vector<Ref<Material>>& materials);

    // What the slot is drawn with: its instance once made, else its shared material.
    Ref<Material> MaterialInUse(size_t slot) const;
    size_t slotCount() const { return shared_.size(); }

protected:
    Renderer() = default;

private:
    friend void RegisterRenderingTypes();
    Ref<Material> Instance(size_t slot);
    void Assign(size_t slot, const Ref<Material>& material);
    bool Owns(const Material* material) const;
    void SyncSlots();

    std::vector<Ref<Material>> shared_;    // reflected "materials"
    std::vector<Ref<Material>> instance_;  // per slot: the own copy in use, or empty
    std::vector<std::unique_ptr<Material>> owned_;
};

}  // namespace engine
