/*
 * Turns each waypoint marker's target into a visibility flag and a screen position, once per
 * LateUpdate. Indexed access goes through one checked lookup, so a bad index throws before a
 * marker changes. Awake and OnDestroy maintain the run-wide reference that Current tries first.
 */
#include "platform/hud/WaypointManager.h"

#include "platform/core/ClassState.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/rendering/Camera.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
// The manager that woke last in this run.
ClassState<Ref<WaypointManager>> latest{Ref<WaypointManager>()};
}  // namespace

Ref<WaypointManager> WaypointManager::Current() {
    // Without a remembered manager, for example when the only one sits on an inactive object and
    // has not woken, the live components are searched; the result is not stored.
    if (const Ref<WaypointManager>& m = latest.get()) return m;
    Ref<WaypointManager> found;
    World::Current().ForEachLiveComponent([&](Component& c) {
        if (!found)
            if (auto* m = dynamic_cast<WaypointManager*>(&c)) found = Ref<WaypointManager>(m);
    });
    return found;
}

WaypointMarker& WaypointManager::Marker(int index) {
    return const_cast<WaypointMarker&>(static_cast<const WaypointManager&>(*this).Marker(index));
}

const WaypointMarker& WaypointManager::Marker(int index) const {
    if (index < 0 || index >= markerCount())
        throw std::out_of_range("waypoint marker " + std::to_string(index) + " does not exist (the list has " +
                                std::to_string(markerCount()) + ")");
    return markers[static_cast<size_t>(index)];
}

void WaypointManager::SetHidden(int index, bool hidden) { Marker(index).hide = hidden; }

void WaypointManager::SetTarget(int index, Ref<Transform> target) { Marker(index).target = std::move(target); }

void WaypointManager::Awake() { latest = Ref<WaypointManager>(this); }

void WaypointManager::OnDestroy() {
    // A manager that woke later may have replaced this one, and its entry must stay.
    if (latest == this) latest = Ref<WaypointManager>();
}

void WaypointManager::LateUpdate() {
    for (WaypointMarker& marker : markers) Place(marker);
}

void WaypointManager::Place(WaypointMarker& marker) const {
    // Cleared first, so each early return leaves the marker off screen; screenPosition then keeps
    // its previous value.
    marker.onScreen = false;
    if (marker.hide || !marker.target) return;
    const GameObject& target = marker.target->gameObject();
    if (!target.activeInHierarchy()) return;
    const Vector3 point = marker.target->position();
    if (Ref<Camera> camera = Camera::main()) {
        if (!camera->Sees(point, target.layer())) return;
        marker.screenPosition = camera->WorldToScreenPoint(point);
    } else {
        marker.screenPosition = Vector3(0);
    }
    marker.onScreen = true;
}

}  // namespace engine
