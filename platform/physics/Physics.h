#pragma once
// Physics: the world-wide settings and queries of 3D physics, and the hooks tools use to follow it.
//
// Ray casts see every collider that takes part (enabled on an active object) on a layer of
// `layerMask`, read from its transform at the moment of the cast. Triggers are hit when
// `queriesHitTriggers` is set, unless the cast says otherwise. A ray that starts inside a collider
// does not hit that collider.
#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace engine {

class ColliderBase;
class GameObject;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    // Reset when an application run starts.
    static inline Vector3 gravity{0, -9.81f, 0};
    static inline bool queriesHitTriggers = true;

    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << Layers::IgnoreRaycast);

    // The nearest hit within maxDistance; false (hit untouched) when there is none or the direction
    // is zero.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Physics steps completed in this application run (a step counts once its reports are delivered).
    static int64_t stepCount();
    // The first trigger collider (3D or 2D) among an object's components, enabled or not; empty when
    // it has none. Its bounds() is the trigger's volume.
    static Ref<ColliderBase> FirstTrigger(const GameObject& object);
};

class Physics2D {
public:
    static inline Vector2 gravity{0, -9.81f};  // reset when an application run starts
};

}  // namespace engine
