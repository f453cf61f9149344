/*
 * Makes a one-off effect at the point of impact for a collision that passes the tag filter on the
 * other object.
 */
#include "game/vehicles/VehicleVFX.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

void VehicleVFX::OnCollisionEnter(Collision& collision) {
    if (collision.gameObject->CompareTag("dambul") || collision.gameObject->CompareTag("Human")) return;
    Ref<GameObject> sparks = Resources::Load("SparkRadialExplosionYellow Variant");
    // One effect per collision, however many contacts it has; as a child of this transform it
    // moves along with the car.
    Instantiate(*sparks, collision.GetContact(0).point, Quaternion(1, 0, 0, 0), &transform());
}

void RegisterVehicleVFX() { TypeRegistry::Get().RegisterComponent<VehicleVFX>("VehicleVFX"); }
