#pragma once
// CanvasGroup: settings for a UI object and everything under it. `alpha` fades the whole group;
// `interactable` false makes the buttons, toggles and fields below ignore taps; `blocksRaycasts`
// false lets pointer ray casts pass through the group's graphics. Groups combine down the hierarchy
// (alphas multiply, a false wins) up to a group with `ignoreParentGroups`. A disabled group has no
// effect.
#include "platform/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups on `object` and above it allow.
    static bool Interactable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
    static float Alpha(const GameObject& object);
};

}  // namespace engine
