#pragma once
// TreeCut: a tree felled by Sam's punches ("udar"): the third punch plays its fall, shows the fallen
// tree and takes its shield away; each later punch plays the fall again.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class TreeCut final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Tree;      // carries the animator
    engine::Ref<engine::GameObject> TreeGnal;  // shown when the tree falls
    engine::Ref<engine::GameObject> Zashita;   // hidden when the tree falls
    int TreeTiv = 0;                           // punches counted, never above 4 (state)

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
