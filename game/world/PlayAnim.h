#pragma once
// PlayAnim: anything entering the trigger volume (no tag filter) starts "Rain_Anim" on `anim` again.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"

class PlayAnim : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
