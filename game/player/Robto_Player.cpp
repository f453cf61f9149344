/*
 * Switches the player's control between two bodies and runs the projectiles. The buttons change
 * state at once and leave timed resets to Invoke, while Update does the continuous work: it spawns
 * while fire is set, moves what is in _bullets and turns the head. Robot_Button_Func and
 * Mard_Button_Func each set the robot, Sam's components and the camera together, so a change to
 * one usually calls for its counterpart in the other.
 */
#include "game/player/Robto_Player.h"

#include "platform/animation/Animator.h"
#include "platform/cars/FollowCamera.h"
#include "platform/character/CharacterInput.h"
#include "platform/character/CharacterMotor.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rendering/Camera.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The follow camera's view of whoever is steered.
struct View {
    float distance;
    Vector3 targetOffset;
};
constexpr View kRobotView{2.68f, {0, 0.92f, 0}};
constexpr View kSamView{3.18f, {0, 1.66f, 0}};

constexpr float kFireSeconds = 0.01f;
constexpr float kJumpSeconds = 1;
const Vector3 kParkedJetEuler{0, -71.581f, 0};
// Being squared, it stands for a distance of about 0.03 units.
constexpr float kCameraAbove = 0.001f;  // squared horizontal distance under which the head keeps still

// Sets target, distance and offset together, so the camera does not follow one body with the
// other's framing.
void SetView(GameObject& camera, Transform& target, const View& view) {
    Ref<FollowCamera> follow = camera.GetComponent<FollowCamera>();
    follow->target = Ref<Transform>(&target);
    follow->distance = view.distance;
    follow->targetOffset = view.targetOffset;
}

void SetSamControl(GameObject& sam, bool on) {
    sam.GetComponent<CharacterInput>()->SetEnabled(on);
    sam.GetComponent<CharacterMotor>()->SetEnabled(on);
}

}  // namespace

void Robto_Player::Robot_Button_Func() {
    Robot->SetActive(true);
    Robot->transform().SetPosition(Robot_Target->position());
    Robot->transform().SetRotation(Robot_Target->rotation());
    SetSamControl(*Mard, false);
    SetView(*Player_Camer, Robot->transform(), kRobotView);
}

void Robto_Player::Mard_Button_Func() {
    Robot->SetActive(false);
    SetSamControl(*Mard, true);
    SetView(*Player_Camer, Mard->transform(), kSamView);
}

void Robto_Player::Fire_True() {
    fire = true;
    // The flag stays set for every frame in this span, so the number of projectiles per tap
    // depends on the frame rate: at 400 frames a second, 0.01 s covers about four.
    Invoke("Fire_False", kFireSeconds);
}

void Robto_Player::Fire_False() { fire = false; }

void Robto_Player::Robot_Jump() {
    Robot->GetComponent<Animator>()->SetBool("Jump_Robot", true);
    Invoke("Robot_Jump_False", kJumpSeconds);
}

void Robto_Player::Robot_Jump_False() { Robot->GetComponent<Animator>()->SetBool("Jump_Robot", false); }

void Robto_Player::JetPack_Trans() {
    // Parks the jetpack, then hands control to Sam through the same path as his button, so the
    // robot is put away as well.
    Jet->SetPosition(Robot_Target->position());
    Jet->SetEulerAngles(kParkedJetEuler);
    Mard_Button_Func();
}

// Firing comes before Flight, so a projectile takes its first step in the frame it is spawned.
void Robto_Player::Update() {
    Firing();
    Flight();
    Head();
}

void Robto_Player::Firing() {
    if (!fire) return;
    const Transform& from = bulletSpawnPoint ? *bulletSpawnPoint : transform();
    Bullet = Instantiate(Bomb->gameObject(), from.position(), identity);
    // A removed projectile leaves an empty reference; filling it keeps the list as long as the
    // largest number alive at once.
    auto empty = std::find_if(_bullets.begin(), _bullets.end(), [](const Ref<GameObject>& b) { return !b; });
    if (empty != _bullets.end()) *empty = Bullet;
    else _bullets.push_back(Bullet);
}

// MoveTowards lands exactly on the point when it is no further than one step.
void Robto_Player::Flight() {
    // At speed 20 and a frame of 0.02 s this is 0.4 units; scaling by the frame time keeps the
    // flight speed independent of the frame rate.
    const float step = speed * Time::deltaTime;
    for (const Ref<GameObject>& bullet : _bullets) {
        if (!bullet) continue;
        Transform& t = bullet->transform();
        t.SetPosition(MoveTowards(t.position(), Bomb_Target->position(), step));
    }
}

// The head turns about the vertical to face the camera; with the camera straight above it keeps
// its last rotation, and so it does while no camera is the main one (another view, such as a
// vehicle's, has taken over).
void Robto_Player::Head() {
    if (!head) return;
    Ref<Camera> camera = Camera::main();
    if (!camera) return;
    Vector3 toCamera = camera->transform().position() - head->position();
    toCamera.y = 0;
    if (glm::dot(toCamera, toCamera) <= kCameraAbove) return;
    // Measured from +z towards +x: a camera straight towards -x from the head gives -90, which
    // becomes 270, and the head's y angle is then 360.
    float heading = std::atan2(toCamera.x, toCamera.z) * Rad2Deg;
    if (heading < 0) heading += 360;
    head->SetEulerAngles({-90, heading + 90, 0});
}

void RegisterRobto_Player() {
    using R = Robto_Player;
    // Fire_False and Robot_Jump_False are scheduled by these names, so the strings passed to
    // Invoke have to match.
    TypeRegistry::Get()
        .RegisterComponent<R>("Robto_Player")
        .Field("Robot", &R::Robot)
        .Field("Mard", &R::Mard)
        .Field("Player_Camer", &R::Player_Camer)
        .Field("Robot_Target", &R::Robot_Target)
        .Field("Jet", &R::Jet)
        .Field("Bomb", &R::Bomb)
        .Field("Bomb_Target", &R::Bomb_Target)
        .Field("speed", &R::speed)
        .Field("head", &R::head)
        .Field("bulletSpawnPoint", &R::bulletSpawnPoint)
        .Field("fire", &R::fire)
        .Field("Bullet", &R::Bullet)
        .Field("_bullets", &R::_bullets)
        .Operation("Robot_Button_Func", &R::Robot_Button_Func)
        .Operation("Mard_Button_Func", &R::Mard_Button_Func)
        .Operation("Fire_True", &R::Fire_True)
        .Operation("Fire_False", &R::Fire_False)
        .Operation("Robot_Jump", &R::Robot_Jump)
        .Operation("Robot_Jump_False", &R::Robot_Jump_False)
        .Operation("JetPack_Trans", &R::JetPack_Trans);
}
