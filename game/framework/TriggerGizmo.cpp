/*
 * Works out the shape a debug view draws for a trigger handler. Both overloads check for a
 * collider and then share one helper, which picks the shape by the collider's runtime type.
 */
#include "game/framework/TriggerGizmo.h"

#include "game/framework/TriggerEventsHandler2D.h"
#include "game/framework/TriggerEventsHandler3D.h"

#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/SphereCollider.h"

namespace Game::Scripts::Components::Triggers {
namespace {

TriggerGizmo GizmoOf(const engine::ColliderBase& collider) {
    const engine::Bounds bounds = collider.bounds();
    TriggerGizmo g;
    g.center = bounds.center;
    // The types are tested from special to general: whatever is neither sphere nor circle falls
    // through to the box, so a new round collider type needs its own branch before the else.
    if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        g.kind = TriggerGizmo::Kind::Sphere;
        g.radius = sphere->radius;
    } else if (auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&collider)) {
        g.kind = TriggerGizmo::Kind::Sphere;
        g.radius = circle->radius;
    } else {
        g.kind = TriggerGizmo::Kind::Box;
        g.size = bounds.size();
    }
    return g;
}

}  // namespace

std::optional<TriggerGizmo> SelectedGizmo(const TriggerEventsHandler3D& source) {
    // The reference must be tested before it is dereferenced below.
    if (!source._collider) return std::nullopt;
    return GizmoOf(*source._collider);
}

std::optional<TriggerGizmo> SelectedGizmo(const TriggerEventsHandler2D& source) {
    if (!source._collider) return std::nullopt;
    return GizmoOf(*source._collider);
}

}  // namespace Game::Scripts::Components::Triggers
