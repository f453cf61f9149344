#pragma once
// CharacterMotor: the character part of the third-person controller. It walks its object in the
// direction it is given (by CharacterInput, or by code through Move), turns it to face the way it
// walks, drives its animator and sounds its footsteps.
//
// Every frame, for an enabled motor on an active object:
// - The planar velocity is move x moveSpeed x moveSpeedMultiplier (move is a world direction, its
//   length at most 1, height ignored). With a Rigidbody on the object the motor sets the body's
//   horizontal velocity (its vertical velocity is left to gravity and jumps) and the physics steps
//   move it; a kinematic body is held by code, so the motor neither moves nor turns it. Without a
//   Rigidbody the motor moves the transform by velocity x Time::deltaTime.
// - It turns the object about the vertical axis towards the walking direction, at most turnSpeed
//   degrees per second.
// - With an Animator on the object it sets the float parameter "Forward" to the length of the move
//   and the animator's speed to animSpeedMultiplier while walking (1 while standing), so the walk
//   animation, and the step events bound to it, run faster or slower with the multiplier.
// - Footsteps: while walking with footstepSounds on, one step sounds every footstepInterval seconds
//   of game time, the first one interval after the walk begins: a clip drawn at random from
//   footstepClips, played as a one-shot on footstepSource (or the object's AudioSource). Standing
//   still, or switching footstepSounds off, restarts the interval. No clips or no source: silent
//   steps (still counted in footstepCount).
// While a StateCharacterController on the same object is enabled and in its death state (10) the
// motor stands still. A disabled motor stands still and stops a body it was driving.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <vector>

namespace engine {

class CharacterMotor final : public Component {
public:
    float moveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    float footstepInterval = 0.5f;  // game seconds between steps while walking
    bool footstepSounds = true;     // the footstep switch
    std::vector<Ref<AudioClip>> footstepClips;
    Ref<AudioSource> footstepSource;  // empty: the object's own AudioSource
    float moveSpeed = 4;              // world units per second at full input, before the multiplier
    float turnSpeed = 720;            // degrees per second
    float jumpPower = 6;              // upward speed of a jump, world units per second

    // Run-time state.
    Vector3 move{0};         // the requested walking direction (world, planar, length <= 1)
    float forwardAmount = 0;  // length of the move walked in the last frame (0 standing)
    int footstepCount = 0;    // steps taken since the motor was created

    // Sets the walking direction; its height is dropped and its length clamped to 1.
    void Move(const Vector3& worldDirection);
    void Stop() { Move(Vector3(0)); }
    // A jump: a Rigidbody that is simulated and not already moving up or down gets jumpPower of
    // upward speed. Nothing on a kinematic body, without a body, or while disabled.
    void Jump();
    bool isWalking() const { return forwardAmount > 0; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    friend void RegisterCharacterTypes();
    bool CanWalk() const;
    void Walk(float dt);
    void Footsteps(float dt);
    void PlayFootstep();

    float footstepTimer_ = 0;
    bool drivingBody_ = false;  // the motor set the body's horizontal velocity last frame
};

}  // namespace engine
