#pragma once
// Swimming: a water volume. While Sam (his collider tagged "dambul") is inside, his animator swims
// and his footstep sounds are off; leaving turns them back on, whatever they were before.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Swimming : public engine::Component {
public:
    engine::Ref<engine::GameObject> animPivot;  // Sam, with animator and character motor

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetSwimming(bool swimming);
};
