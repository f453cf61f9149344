/*
 * Counts tagged trigger entries and, from the third on, switches the scene objects over to the
 * felled tree.
 */
#include "game/player/TreeCut.h"

#include "platform/animation/Animator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace {
constexpr int kCountUpTo = 4;
constexpr int kFellingPunch = 3;
}  // namespace

void TreeCut::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("udar")) return;
    // The count stops at 4, which still passes the test below: entries 1 and 2 only count, the
    // third gives 3 and fells, the fourth and later ones hold 4 and replay the fall.
    if (TreeTiv < kCountUpTo) ++TreeTiv;
    if (TreeTiv >= kFellingPunch) {
        Tree->GetComponent<engine::Animator>()->Play("Tree@ngnel");
        TreeGnal->SetActive(true);
        Zashita->SetActive(false);
    }
}

void RegisterTreeCut() {
    engine::TypeRegistry::Get()
        .RegisterComponent<TreeCut>("TreeCut")
        .Field("Tree", &TreeCut::Tree)
        .Field("TreeGnal", &TreeCut::TreeGnal)
        .Field("Zashita", &TreeCut::Zashita)
        .Field("TreeTiv", &TreeCut::TreeTiv);
}
