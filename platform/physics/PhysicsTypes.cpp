/*
 * Describes the physics components to the type registry by name, so that their fields and
 * operations can be reached through it, then adds PhysicsWorld to the current world's systems.
 * Everything happens in one function that does its work on the first call only. Enumerations come
 * first, then 3D bodies and colliders, their 2D counterparts and the navigation agent.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/NavMeshAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    // Set before the work starts, so a call made while registration is still running also returns
    // at once instead of registering everything twice.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry& r = TypeRegistry::Get();

    using RC = RigidbodyConstraints;
    // PhysicsWorld::ResolveContacts shifts FreezePositionX left by the axis number, so the X, Y
    // and Z position flags must stay consecutive bits in that order: axis 2 has to land on
    // FreezePositionZ.
    r.RegisterEnum<RigidbodyConstraints>(
        "RigidbodyConstraints",
        {{"None", RC::None}, {"FreezePositionX", RC::FreezePositionX}, {"FreezePositionY", RC::FreezePositionY},
         {"FreezePositionZ", RC::FreezePositionZ}, {"FreezeRotationX", RC::FreezeRotationX},
         {"FreezeRotationY", RC::FreezeRotationY}, {"FreezeRotationZ", RC::FreezeRotationZ},
         {"FreezePosition", RC::FreezePosition}, {"FreezeRotation", RC::FreezeRotation}, {"FreezeAll", RC::FreezeAll}});
    r.RegisterEnum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                            {"Acceleration", ForceMode::Acceleration},
                                            {"Impulse", ForceMode::Impulse},
                                            {"VelocityChange", ForceMode::VelocityChange}});

    // The mass is exposed as stored; ResolveContacts raises it to at least 1e-7 before dividing,
    // so a zero set here does not divide by zero there.
    r.RegisterComponent<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);

    // Holds the fields shared by the 3D colliders; the concrete types below name it as their base
    // and list only their own.
    r.RegisterComponent<Collider>("Collider").Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
    r.RegisterComponent<BoxCollider, Collider>("BoxCollider").Field("size", &BoxCollider::size);
    r.RegisterComponent<SphereCollider, Collider>("SphereCollider").Field("radius", &SphereCollider::radius);
    r.RegisterComponent<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    r.RegisterComponent<MeshCollider, Collider>("MeshCollider").Field("size", &MeshCollider::size);

    // There is no mass or constraints field here: the physics step integrates 2D bodies and finds
    // their overlaps, but does not push them apart.
    r.RegisterComponent<Rigidbody2D>("Rigidbody2D")
        .Field("isKinematic", &Rigidbody2D::isKinematic)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("velocity", &Rigidbody2D::velocity);
    r.RegisterComponent<Collider2D>("Collider2D").Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
    r.RegisterComponent<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size);
    r.RegisterComponent<CircleCollider2D, Collider2D>("CircleCollider2D").Field("radius", &CircleCollider2D::radius);

    // The destination is read from the private member, which this function reaches as a friend,
    // but written through SetDestination. Writing the member alone would leave hasDestination_
    // false, and Walk would return without moving the agent.
    r.RegisterComponent<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("destination", &NavMeshAgent::destination_, &NavMeshAgent::SetDestination)
        .SetterOnLoad()
        .Field("velocity", &NavMeshAgent::velocity)
        .Operation("Stop", &NavMeshAgent::Stop)
        .Operation("Resume", &NavMeshAgent::Resume)
        .Operation("ResetPath", &NavMeshAgent::ResetPath);

    // Through this the world drives the physics step and the agents' walk. The first Get also
    // installs the transform watcher that tells colliders they have moved.
    World::Current().AddSystem(PhysicsWorld::Get());
}

}  // namespace engine
