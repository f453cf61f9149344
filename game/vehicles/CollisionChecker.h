#pragma once
// CollisionChecker: a timed debris object (one carrying Destroy_Time) that hits this object throws
// the body `Rb` with a large impulse; every collision logs the other object's name first.
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

class CollisionChecker : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> Rb;

protected:
    void OnCollisionEnter(engine::Collision& collision) override;
};
