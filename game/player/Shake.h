#pragma once
// Shake: a scripted-scene helper. Every physics step it closes in on `target` on the ground plane
// (by `speed` of the remaining distance per second, its height kept) and faces it. Animation events
// switch the shaking camera object and spawn the templates `Qar` and `Xlinq`.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

class Shake : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float speed = 0;
    engine::Ref<engine::GameObject> ShakeCam;
    engine::Ref<engine::GameObject> Qar;
    engine::Ref<engine::GameObject> Xlinq;
    engine::Ref<engine::Transform> Trans;
    engine::Ref<engine::Transform> XlinqTrans1;
    engine::Ref<engine::Transform> XlinqTrans2;

    void ShakeCamera();
    void ShakeCamerafales();
    void Boxel();
    void Xlinqner();

protected:
    void FixedUpdate() override;
};
