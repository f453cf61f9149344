/*
 * Sorts collisions by whether the other object carries Destroy_Time, and pushes `Rb` only then.
 */
#include "game/vehicles/CollisionChecker.h"

#include "game/world/Destroy_Time.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision.h"

using namespace engine;

void CollisionChecker::OnCollisionEnter(Collision& collision) {
    Debug::Log(collision.gameObject->name);
    if (collision.gameObject->GetComponent<Destroy_Time>()) {
        Debug::Log("aaaaaaaaaaaaaaaaaaaaaaa`");
        // The direction is fixed, whichever side was hit. An impulse is divided by mass, so a body
        // of mass 1000 gains (2, 4, 3) in velocity.
        Rb->AddForce(Vector3(2000, 4000, 3000), ForceMode::Impulse);
    } else {
        Debug::Log("bbbbbbbbbbbbbbbbbbbbbbbbb");
    }
}

void RegisterCollisionChecker() {
    TypeRegistry::Get().RegisterComponent<CollisionChecker>("CollisionChecker").Field("Rb", &CollisionChecker::Rb);
}
