#pragma once
// Cat: the running cat of a level whose player is tagged "Animal". The player coming near sets the
// cat's run animation going; once catTrue has run, the cat moves toward `target` every physics step.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Cat : public engine::Component {
public:
    engine::Ref<engine::Animator> AnimObject;
    float speed = 5;
    bool isClicked = false;
    engine::Ref<engine::GameObject> target;

    void catTrue();

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
