/*
 * Answers ray queries against the live 3D colliders. The public ray casts all end in Cast, which
 * filters each collider by trigger setting and layer, rejects most of the rest with a box test and
 * runs the exact shape test last. Nothing is cached between calls, so each cast sees the colliders
 * as they are at that moment.
 */
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace engine {
namespace {

bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers : q == QueryTriggerInteraction::Collide;
}

// Whether the ray can reach the box within maxDistance (slab test), to skip most shapes cheaply.
bool ReachesBox(const Vector3& o, const Vector3& d, float maxDistance, const Vector3& lo, const Vector3& hi) {
    // The ray is inside the box between enter and exit, narrowed axis by axis; once enter passes
    // exit, no distance satisfies all the axes so far.
    float enter = 0, exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it only has to start between
        // them; dividing by zero here could give NaN.
        if (d[i] == 0) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        // Distances to the two faces, swapped when the ray runs towards the low side: from 6 along
        // -1, a box from 2 to 4 gives 4 and 2, so it enters at 2.
        float t0 = (lo[i] - o[i]) / d[i], t1 = (hi[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    return true;
}

std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers, bool nearestOnly) {
    std::vector<RaycastHit> hits;
    const Vector3 d = Normalized(direction);
    // Written as a negation so that a NaN distance is rejected along with negative ones.
    if (d == Vector3(0) || !(maxDistance >= 0)) return hits;
    const bool withTriggers = HitsTriggers(triggers);
    PhysicsWorld::Get().space3D().ForEachLive([&](ColliderBase& base) {
        auto& c = static_cast<Collider&>(base);
        if (c.isTrigger && !withTriggers) return;
        if (!(static_cast<uint32_t>(layerMask) & (1u << (c.gameObject().layer() & 31)))) return;
        // The nearest hit so far shortens the ray for the remaining colliders, which is why a
        // later hit can replace it below without comparing distances.
        const float reach = nearestOnly && !hits.empty() ? hits.front().distance : maxDistance;
        const Shape s = c.shape();
        ShapeHit h;
        if (!ReachesBox(origin, d, reach, s.boundsMin, s.boundsMax) || !Raycast(s, origin, d, reach, h)) return;
        RaycastHit hit;
        hit.point = origin + d * h.distance;
        hit.normal = h.normal;
        hit.distance = h.distance;
        hit.collider = Ref<Collider>(c);
        hit.rigidbody = c.attachedRigidbody();
        // A collider that belongs to a body reports the body's transform, which may be a parent's,
        // rather than its own.
        hit.transform = Ref<Transform>(hit.rigidbody ? &hit.rigidbody->transform() : &c.transform());
        if (nearestOnly) hits.clear();
        hits.push_back(std::move(hit));
    });
    // Stable, so hits at equal distance keep the order in which the colliders were visited.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = Cast(origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return false;
    hit = std::move(hits.front());
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return !Cast(origin, direction, maxDistance, layerMask, triggers, true).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return Cast(origin, direction, maxDistance, layerMask, triggers, false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

int64_t Physics::stepCount() { return PhysicsWorld::Get().stepCount(); }

// Stops at the first match in the order GetComponents lists them.
Ref<ColliderBase> Physics::FirstTrigger(const GameObject& object) {
    for (const Ref<ColliderBase>& c : object.GetComponents<ColliderBase>())
        if (c->isTrigger) return c;
    return {};
}

}  // namespace engine
