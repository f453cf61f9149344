#pragma once
// DianchoWalk: a girl who walks with her navigation agent to a target object when told to
// (DiannaWaking), following it if it moves, and stops once she is within 2 units of it, before her
// agent reaches the target point; then she waits for the next bound operation, which switches her
// idle, walk and dance animations.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/NavMeshAgent.h"

namespace engine {
class Animator;
}

class DianchoWalk final : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;       // where she walks to
    engine::Ref<engine::NavMeshAgent> agent;      // her agent
    engine::Ref<engine::Animator> dianAninator;   // state: her own animator, found before the first frame
    bool isClicked = false;                       // state: true while she walks to the target

    void DiannaWaking();   // walk to the target
    void DiannaWaking2();  // idle
    void DiannaDance();
    void WALK();           // the idle state, played

protected:
    void Start() override;
    void Update() override;
};
