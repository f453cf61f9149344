/*
 * Turns one counted trigger entry into a topple: swap the two models, free the rigidbody, give it
 * an impulse and set the object to be destroyed. The active flag is the latch that lets this
 * happen once, and trgNumber picks the strength of the push and whether an effect is spawned.
 * Topple has to come before Push, since a kinematic body does not take the impulse.
 */
#include "game/player/AutoUdar.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kLifetime = 10.2f;        // the toppled prop goes after this
constexpr float kEffectLifetime = 8.2f;
constexpr float kLightHeight = 5.9f;
constexpr float kPlainPush = 15;          // kind 0
constexpr float kEffectPush = 25;         // kinds 1..3
constexpr float kNoSide = 0.00001f;       // a hitter this close to z = 0 pushes nothing
// Where kinds 1, 2 and 3 put their effect, from the toppled prop.
const Vector3 kEffectOffsets[] = {{0, 0, 0}, {1, 3, 1}, {1, 1, 1}};

}  // namespace

void AutoUdar::Start() {
    Light = Resources::Load("LightEffectGroup");
    if (SceneManager::GetActiveScene().name() == "City Night" && activeLight) {
        Light = Instantiate(*Light, transform().position() + Vector3(0, kLightHeight, 0), transform().rotation());
        Light->transform().SetParent(&Miacox->transform());
    }
}

void AutoUdar::OnTriggerEnter(Collider& other) {
    if (!(other.CompareTag("Vehicle") || other.CompareTag(SecondTag())) || !active) return;
    if (trgNumber == 0) {
        Topple();
        Push(other, kPlainPush);
        active = false;
    } else if (trgNumber >= 1 && trgNumber <= 3) {
        active = false;
        // Kind 2 reads entry 1, so its effect sits at the toppled prop's position plus (1, 3, 1).
        const Vector3 at = Miacox->transform().position() + kEffectOffsets[trgNumber - 1];
        // The copy replaces the template in the field, so the Destroy below takes the copy and
        // leaves the template alone.
        myPrefab = Instantiate(*myPrefab, at, identity);
        Destroy(myPrefab, kEffectLifetime);
        Topple();
        Push(other, kEffectPush);
    }
}

void AutoUdar::Topple() {
    GetComponent<Rigidbody>()->isKinematic = false;
    anjatvox->SetActive(false);
    Miacox->SetActive(true);
    Destroy(gameObject(), kLifetime);
}

// Away from z = 0 on the hitter's side, whatever the direction it came from.
void AutoUdar::Push(const Collider& hitter, float size) {
    const float z = hitter.transform().position().z;
    if (std::abs(z) <= kNoSide) return;
    // A hitter at z = 120 gives a kind 0 prop an impulse of -15 along z; one at z = -120 gives
    // +15.
    GetComponent<Rigidbody>()->AddForce(Vector3(0, 0, z > 0 ? -size : size), ForceMode::Impulse);
}

void RegisterAutoUdar() {
    TypeRegistry::Get()
        .RegisterComponent<AutoUdar>("AutoUdar")
        .Field("anjatvox", &AutoUdar::anjatvox)
        .Field("Miacox", &AutoUdar::Miacox)
        .Field("trgNumber", &AutoUdar::trgNumber)
        .Field("active", &AutoUdar::active)
        .Field("activeLight", &AutoUdar::activeLight)
        .Field("myPrefab", &AutoUdar::myPrefab)
        .Field("Light", &AutoUdar::Light);
}
