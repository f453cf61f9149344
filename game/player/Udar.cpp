#include "game/player/Udar.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/cars/FollowCamera.h"
#include "platform/character/CharacterMotor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/hud/WaypointManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

using namespace engine;

namespace {

// The props of roles 0 to 2: how the object flies off and where the effect appears.
struct FlyOff {
    Vector3 velocity;
    Vector3 effectOffset;  // from the own world position
    Vector3 effectEuler;
    bool hideMesh;         // role 1 swaps its mesh for Miyacvox
};
constexpr std::array<FlyOff, 3> kFlyOff{{
    {{5, 8, 5}, {0, 4, 0}, {0, 0, 0}, false},
    {{6, 7, 5}, {0, 1, 0}, {0, 0, 0}, true},
    {{6, 5, 5}, {0, 0, 0}, {-90, 0, 0}, false},
}};
constexpr float kPropLifetime = 5;
constexpr float kRobotLifetime = 2.3f;
constexpr int kRobotHits = 4;
constexpr float kHealthPerHit = 0.25f;
constexpr int kKillsToWin = 5;
constexpr const char* kKillLabels[] = {"1/5", "2/5", "3/5", "4/5", "5/5"};

// Sam's values standing up and crouching.
struct Posture {
    bool crouch;
    float moveSpeed;
    float animSpeed;
    float footstepInterval;
    float cameraDistance;
    Vector3 cameraOffset;
};
constexpr Posture kCrouching{true, 1.77f, 0.95f, 0.64f, 2.48f, {0, 1.02f, 0}};
constexpr Posture kStanding{false, 1.36f, 0.82f, 0.44f, 3.18f, {0, 1.66f, 0}};

const Vector3 kLiftTop{1361.839f, 44.33f, 1193.94f};
const Vector3 kLiftTopEuler{0, 260.232f, 0};
const Vector3 kLiftCameraEuler{14.041f, -64.263f, 0};

bool HitBy(const Collider& other) {
    return other.CompareTag("Vehicle") || other.CompareTag("Bomb") || other.CompareTag("Player");
}

}  // namespace

void Udar::OnTriggerEnter(Collider& other) {
    if (HitBy(other)) HitReaction();
    if (other.CompareTag("Bomb")) {
        BombTarget();
        if (robot_kayc == kRobotHits) RobotDeath();
    }
    if (other.CompareTag("dambul")) LiftStep();
}

void Udar::OnTriggerExit(Collider& other) {
    if (other.CompareTag("dambul") && tiv == 3) Button->SetActive(false);
}

// Roles 0-2 fly off and leave their effect, which from then on is the template of the next hit; once
// that copy is gone (removed by its own lifetime) a later hit spawns nothing. Roles 8 and 9 count.
void Udar::HitReaction() {
    if (tiv >= 0 && tiv < static_cast<int>(kFlyOff.size())) {
        const FlyOff& role = kFlyOff[static_cast<size_t>(tiv)];
        Destroy(gameObject(), kPropLifetime);
        Ref<Rigidbody> body = GetComponent<Rigidbody>();
        body->isKinematic = false;
        body->velocity = role.velocity;
        if (role.hideMesh) {
            GetComponent<MeshRenderer>()->SetEnabled(false);
            Miyacvox->SetActive(true);
        }
        if (effectSpawned_ && !myPrefab) return;
        effectSpawned_ = true;
        myPrefab = Instantiate(*myPrefab, transform().position() + role.effectOffset, Euler(role.effectEuler));
        return;
    }
    if (tiv == 8) ++bomb;
    if (tiv == 9) {
        ++robot_kayc;
        Bull->GetComponent<Animation>()->Play("krak_effect");
        transform().SetLocalPosition(transform().position() + Vector3(0, 0, 0.04f));
        Kyanq->SetFillAmount(Kyanq->fillAmount() - kHealthPerHit);
    }
}

// The bomb target's effects come only with the "Bomb" hit that reaches their count.
void Udar::BombTarget() {
    if (bomb == 1) SpawnOn(*smoke);
    if (bomb == 5) SpawnOn(*pajar);
    if (bomb == 9) {
        GetComponent<Rigidbody>()->velocity = Vector3(3, 11, 3);
        transform().SetRotation(identity);
        SpawnOn(*Traqel);
        bomb = 0;
    }
}

void Udar::RobotDeath() {
    Ref<Rigidbody> body = GetComponent<Rigidbody>();
    body->velocity = Vector3(1, 3, 1);
    transform().SetRotation(identity);
    SpawnOn(*Kayc);
    body->isKinematic = false;
    SpawnOn(*Traqel);
    Ref<GameObject> remains = Instantiate(*myPrefab);
    remains->transform().SetPosition(transform().localPosition());
    Destroy(gameObject(), kRobotLifetime);
    if (SceneManager::GetActiveScene().name() == "BarClub") CountKill();
}

// With the mission target set, the fifth kill brings it back and starts the count again before the
// label is written, so the label keeps "4/5".
void Udar::CountKill() {
    Robot_Kills = Robot_Kills + 1;
    if (TargetTrig && Robot_Kills == kKillsToWin) {
        TargetTrig->SetActive(true);
        WaypointManager::Current()->ShowMarker(0);
        Robot_Kills = 0;
    }
    if (RobotKillsTxt && Robot_Kills >= 1 && Robot_Kills <= kKillsToWin)
        RobotKillsTxt->SetText(kKillLabels[Robot_Kills - 1]);
    robot_kayc = 0;
}

// One lift role per entry of Sam: 3 -> 4 -> 5 -> 6, where it stays.
void Udar::LiftStep() {
    switch (tiv) {
        case 3:
            Button->SetActive(false);
            tiv = 4;
            break;
        case 4:
            Button->SetActive(false);
            tiv = 5;
            break;
        case 5:
            Button->SetActive(true);
            Mut_Bacacum->Play("Mtecucich 0");
            tiv = 6;
            Invoke("Lift_Verev", 1);
            break;
        case 6:
            Mard_Cam->transform().SetEulerAngles(kLiftCameraEuler);
            Button->SetActive(true);
            break;
        case 7:
            Button->SetActive(true);
            myPrefab->SetActive(false);
            break;
        default: break;
    }
}

void Udar::Lift_Verev() {
    Miyacvox->transform().SetPosition(kLiftTop);
    Miyacvox->transform().SetEulerAngles(kLiftTopEuler);
}

void Udar::Crouch_Button() {
    const Posture& p = state ? kStanding : kCrouching;
    Miyacvox->GetComponent<Animator>()->SetBool("ccrouch", p.crouch);
    Ref<CharacterMotor> motor = Miyacvox->GetComponent<CharacterMotor>();
    motor->moveSpeedMultiplier = p.moveSpeed;
    motor->animSpeedMultiplier = p.animSpeed;
    motor->footstepInterval = p.footstepInterval;
    Ref<FollowCamera> camera = Mard_Cam->GetComponent<FollowCamera>();
    camera->distance = p.cameraDistance;
    camera->targetOffset = p.cameraOffset;
    state = !state;
}

// The effect takes the own local position as its world position, then hangs under the object.
void Udar::SpawnOn(const GameObject& effect) {
    Ref<GameObject> copy = Instantiate(effect);
    copy->transform().SetPosition(transform().localPosition());
    copy->transform().SetParent(&transform());
}

void RegisterUdar() {
    TypeRegistry::Get()
        .RegisterComponent<Udar>("Udar")
        .ClassField("Robot_Kills", Udar::Robot_Kills)
        .Field("tiv", &Udar::tiv)
        .Field("myPrefab", &Udar::myPrefab)
        .Field("Miyacvox", &Udar::Miyacvox)
        .Field("Mard_Cam", &Udar::Mard_Cam)
        .Field("Button", &Udar::Button)
        .Field("Mut_Bacacum", &Udar::Mut_Bacacum)
        .Field("smoke", &Udar::smoke)
        .Field("pajar", &Udar::pajar)
        .Field("Traqel", &Udar::Traqel)
        .Field("Kayc", &Udar::Kayc)
        .Field("Bull", &Udar::Bull)
        .Field("Kyanq", &Udar::Kyanq)
        .Field("RobotKillsTxt", &Udar::RobotKillsTxt)
        .Field("TargetTrig", &Udar::TargetTrig)
        .Field("bomb", &Udar::bomb)
        .Field("robot_kayc", &Udar::robot_kayc)
        .Field("state", &Udar::state)
        .Operation("Crouch_Button", &Udar::Crouch_Button)
        .Operation("Lift_Verev", &Udar::Lift_Verev);
}
