/*
 * Walks a character from a stored direction: Move only records it, and Update applies it once per
 * frame to the Rigidbody or the transform, then to the facing, the animator and the footsteps.
 * forwardAmount links these steps, being set by the walk and read by the footsteps and by
 * isWalking. A death state on the same object's StateCharacterController blocks both walking and
 * jumping. OnDisable undoes what the last frame left running.
 */
#include "platform/character/CharacterMotor.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/StateCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kAirborneSpeed = 0.1f;  // vertical speed above which the character is off the ground
}

void CharacterMotor::Move(const Vector3& worldDirection) {
    move = ClampMagnitude(Vector3(worldDirection.x, 0, worldDirection.z), 1);
}

void CharacterMotor::Jump() {
    if (!isActiveAndEnabled() || !CanWalk()) return;
    Ref<Rigidbody> body = GetComponent<Rigidbody>();
    // Vertical speed stands in for a ground check: at 0.1 or less, up or down, the body counts as
    // standing. A kinematic body is refused because code moves it.
    if (!body || body->isKinematic || std::abs(body->velocity.y) > kAirborneSpeed) return;
    body->velocity.y = jumpPower;
}

// A missing or disabled state controller doesn't hold the motor back; only an enabled one in the
// death state does.
bool CharacterMotor::CanWalk() const {
    Ref<StateCharacterController> states = GetComponent<StateCharacterController>();
    return !(states && states->enabled() && states->isDead());
}

void CharacterMotor::Update() {
    const float dt = Time::deltaTime;
    // Walk goes first because Footsteps decides by the forwardAmount it sets for this frame.
    Walk(dt);
    Footsteps(dt);
}

void CharacterMotor::Walk(float dt) {
    Ref<Rigidbody> body = GetComponent<Rigidbody>();
    forwardAmount = 0;
    if (body && body->isKinematic) {
        // Giving up the claim here keeps OnDisable from clearing a velocity the motor didn't set.
        drivingBody_ = false;
    } else {
        // The dead get a zero direction rather than an early return, so the body's horizontal
        // velocity is still overwritten with 0 and the animator returns to standing. The request
        // in move is kept.
        const Vector3 direction = CanWalk() ? move : Vector3(0);
        const Vector3 velocity = direction * (moveSpeed * moveSpeedMultiplier);
        if (body) {
            // Only x and z are written; touching y would cancel jumps and falling.
            body->velocity.x = velocity.x;
            body->velocity.z = velocity.z;
            drivingBody_ = true;
        } else {
            transform().Translate(velocity * dt, true);
        }
        forwardAmount = Magnitude(direction);
        // Guards the division below, and leaves a standing character facing the way it last
        // walked.
        if (forwardAmount > 0) {
            Transform& t = transform();
            t.SetRotation(RotateTowards(t.rotation(), LookRotation(direction / forwardAmount), turnSpeed * dt));
        }
    }
    if (Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetFloat("Forward", forwardAmount);
        animator->speed = forwardAmount > 0 ? animSpeedMultiplier : 1.f;
    }
}

void CharacterMotor::Footsteps(float dt) {
    if (!footstepSounds || forwardAmount <= 0 || footstepInterval <= 0) {
        footstepTimer_ = 0;
        return;
    }
    // With an interval of 0.5 and a frame of 1.3 s from zero, one step sounds and the timer keeps
    // fmod(0.8, 0.5) = 0.3, so the rhythm holds without a burst of late steps.
    footstepTimer_ += dt;
    if (footstepTimer_ < footstepInterval) return;
    // At most one step per frame, however long the frame.
    footstepTimer_ = std::fmod(footstepTimer_ - footstepInterval, footstepInterval);
    PlayFootstep();
}

void CharacterMotor::PlayFootstep() {
    // Counted before the source and clip checks, so silent steps count too.
    ++footstepCount;
    Ref<AudioSource> source = footstepSource ? footstepSource : GetComponent<AudioSource>();
    if (!source || footstepClips.empty()) return;
    const Ref<AudioClip>& clip = footstepClips[static_cast<size_t>(Random::Range(0, static_cast<int>(footstepClips.size())))];
    if (clip) source->PlayOneShot(clip);
}

void CharacterMotor::OnDisable() {
    forwardAmount = 0;
    footstepTimer_ = 0;
    // The body is stopped only if the motor was driving it and it is still simulated; its vertical
    // speed stays, so a character disabled in mid-air goes on falling.
    if (drivingBody_)
        if (Ref<Rigidbody> body = GetComponent<Rigidbody>(); body && !body->isKinematic) {
            body->velocity.x = 0;
            body->velocity.z = 0;
        }
    drivingBody_ = false;
    if (Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetFloat("Forward", 0);
        animator->speed = 1;
    }
}

}  // namespace engine
