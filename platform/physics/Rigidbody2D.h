#pragma once
// Rigidbody2D: a 2D body in the x-y plane. Its colliders report as one body (Collider2D's
// attachedRigidbody). A simulated body (not kinematic) falls with Physics2D::gravity x gravityScale
// and moves by its velocity each physics step; 2D bodies do not collide with each other. As with
// Rigidbody, a body moved by code since the last step, with its velocity left alone, starts from rest.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Rigidbody2D final : public Component {
public:
    bool isKinematic = false;
    float gravityScale = 1;
    Vector2 velocity{0};

    ~Rigidbody2D() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Integrate(float dt);
    void NoteStepEnd();

    bool stepped_ = false;
    Vector2 lastPosition_{0}, lastVelocity_{0};
};

}  // namespace engine
