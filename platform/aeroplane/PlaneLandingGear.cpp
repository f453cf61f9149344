/*
 * Probes the height below the aeroplane and switches the wheels at two thresholds.
 */
#include "platform/aeroplane/PlaneLandingGear.h"

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace engine {

float PlaneLandingGear::MeasureAltitude() const {
    const Transform& self = transform();
    // The first foreign hit is returned, which relies on hits arriving nearest first.
    for (const RaycastHit& hit : Physics::RaycastAll(self.position(), Vector3(0, -1, 0), kMaxProbe, Physics::DefaultRaycastLayers,
                                                     QueryTriggerInteraction::Ignore)) {
        // Climbing the parents ends at self for an own collider, at null for a foreign one.
        const Transform* t = &hit.collider->transform();
        while (t && t != &self) t = t->parent();
        if (!t) return hit.distance;
    }
    return kMaxProbe;
}

void PlaneLandingGear::Update() {
    altitude = MeasureAltitude();
    // With thresholds 10 and 5, a height of 7 changes nothing.
    if (down && altitude > raiseAltitude) down = false;
    else if (!down && altitude < lowerAltitude) down = true;
    if (gear) gear->SetActive(down);
}

}  // namespace engine
