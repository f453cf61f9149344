#pragma once
// fartrigger2: the girl's animator runs only while something tagged "Player" is in the trigger
// volume. A girl without an animator is left alone.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class fartrigger2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> girl;
    engine::Ref<engine::Animator> ann;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Allow(engine::Collider& other, bool on);
};
