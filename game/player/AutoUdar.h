#pragma once
// AutoUdar: a street prop that topples once, when a car ("Vehicle") or an enemy ("Enemy") drives
// into it: the standing prop gives way to its toppled version, which is pushed along the world z
// axis away from the side of z = 0 the hitter stands on, and the object goes 10.2 s later. Kinds 1
// to 3 leave an effect as well. In the scene named "City Night" a prop with activeLight carries the
// night light effect from the start.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string_view>

class AutoUdar : public engine::Component {
public:
    engine::Ref<engine::GameObject> anjatvox;  // the standing prop
    engine::Ref<engine::GameObject> Miacox;    // the toppled prop; effect anchor
    int trgNumber = 0;                         // reaction kind 0..3
    bool active = true;                        // cleared by the first counted hit (state)
    bool activeLight = false;
    engine::Ref<engine::GameObject> myPrefab;  // effect template, then the spawned copy
    engine::Ref<engine::GameObject> Light;     // night light template, then its copy

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The second tag that topples the prop besides "Vehicle".
    virtual std::string_view SecondTag() const { return "Enemy"; }

private:
    void Topple();
    void Push(const engine::Collider& hitter, float size);
};
