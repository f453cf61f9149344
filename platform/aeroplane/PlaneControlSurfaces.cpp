/*
 * Eases three deflection angles towards the pilot's inputs and writes them to the surface
 * transforms. The same object must carry a PlaneUserControl.
 */
#include "platform/aeroplane/PlaneControlSurfaces.h"

#include "platform/aeroplane/PlaneUserControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
// Replaces the whole local rotation, so a surface's rest orientation has to be zero.
void Turn(Ref<Transform>& surface, const Vector3& euler) {
    if (surface) surface->SetLocalEulerAngles(euler);
}
}  // namespace

void PlaneControlSurfaces::Update() {
    const PlaneUserControl& control = *gameObject().GetComponent<PlaneUserControl>();
    // At 90 degrees per second a 0.02 s frame allows 1.8 degrees.
    const float step = speed * Time::deltaTime;
    aileronAngle = MoveTowards(aileronAngle, control.roll * maxDeflection, step);
    elevatorAngle = MoveTowards(elevatorAngle, control.pitch * maxDeflection, step);
    rudderAngle = MoveTowards(rudderAngle, control.yaw * maxDeflection, step);
    Turn(leftAileron, Vector3(aileronAngle, 0, 0));
    Turn(rightAileron, Vector3(-aileronAngle, 0, 0));
    Turn(elevator, Vector3(-elevatorAngle, 0, 0));
    Turn(rudder, Vector3(0, rudderAngle, 0));
}

}  // namespace engine
