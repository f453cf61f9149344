/*
 * Decides which material each slot of a renderer uses. Two parallel lists hold the shared material
 * and an optional private instance, which wins when present; owned_ keeps the instances alive.
 * Asking for a material creates the instance, while setting a shared one drops it.
 */
#include "platform/rendering/Renderer.h"

#include <algorithm>

namespace engine {

Ref<Material> Renderer::sharedMaterial() const { return shared_.empty() ? Ref<Material>() : shared_.front(); }

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (shared_.empty()) shared_.resize(1);
    shared_.front() = std::move(material);
    // instance_ may still be empty here, and front() needs a slot.
    SyncSlots();
    instance_.front().Reset();
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    shared_ = std::move(materials);
    // Drops every instance, even when the number of slots is unchanged.
    instance_.assign(shared_.size(), {});
}

Ref<Material> Renderer::material() { return Instance(0); }

void Renderer::SetMaterial(Ref<Material> material) {
    if (shared_.empty()) shared_.resize(1);
    SyncSlots();
    Assign(0, material);
}

std::vector<Ref<Material>> Renderer::materials() {
    std::vector<Ref<Material>> out;
    SyncSlots();
    for (size_t i = 0; i < shared_.size(); ++i) out.push_back(Instance(i));
    return out;
}

void Renderer::SetMaterials(const std::vector<Ref<Material>>& materials) {
    shared_.resize(materials.size());
    SyncSlots();
    for (size_t i = 0; i < materials.size(); ++i) Assign(i, materials[i]);
}

// One of the renderer's own instances stays in use as an instance; anything else becomes the slot's
// shared material.
void Renderer::Assign(size_t slot, const Ref<Material>& material) {
    // Assigning a renderer's own instance back keeps the slot's shared material. Null or another
    // renderer's instance is not owned, so it replaces the shared one.
    if (Owns(material.get())) {
        instance_[slot] = material;
    } else {
        shared_[slot] = material;
        instance_[slot].Reset();
    }
}

// Being const, this cannot call SyncSlots, so it checks the slot against each list's own length.
Ref<Material> Renderer::MaterialInUse(size_t slot) const {
    if (slot < instance_.size() && instance_[slot]) return instance_[slot];
    return slot < shared_.size() ? shared_[slot] : Ref<Material>();
}

Ref<Material> Renderer::Instance(size_t slot) {
    SyncSlots();
    if (slot >= shared_.size()) return {};
    if (instance_[slot]) return instance_[slot];
    if (!shared_[slot]) return {};
    // owned_ takes the copy first, because the Ref is built from its raw pointer. Later calls
    // return this same instance.
    owned_.push_back(shared_[slot]->MakeInstance());
    instance_[slot] = Ref<Material>(owned_.back().get());
    return instance_[slot];
}

bool Renderer::Owns(const Material* material) const {
    return material && std::any_of(owned_.begin(), owned_.end(), [&](const auto& m) { return m.get() == material; });
}

// The scene (or a clone) sets the shared list directly; the instance list follows its length.
void Renderer::SyncSlots() {
    // Slots that remain keep their instances; added ones start empty.
    if (instance_.size() != shared_.size()) instance_.resize(shared_.size());
}

}  // namespace engine
