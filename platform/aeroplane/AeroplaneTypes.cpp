/*
 * Describes the four flight components to the type registry, giving each a name and a list of
 * named fields bound to member pointers. Core types go first, and a static flag makes later calls
 * return at once. The lists mix settings with state that the components rewrite while running, so
 * some of the values are merely starting points.
 */
#include "platform/aeroplane/AeroplaneTypes.h"

#include "platform/aeroplane/PlaneControlSurfaces.h"
#include "platform/aeroplane/PlaneEngineAudio.h"
#include "platform/aeroplane/PlaneLandingGear.h"
#include "platform/aeroplane/PlaneUserControl.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void RegisterAeroplaneTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    TypeRegistry& r = TypeRegistry::Get();
    // Roll, pitch and yaw are overwritten in each physics step, but throttle moves on from its
    // present value, so a preset throttle does have an effect.
    r.RegisterComponent<PlaneUserControl>("PlaneUserControl")
        .Field("rollAxis", &PlaneUserControl::rollAxis)
        .Field("pitchAxis", &PlaneUserControl::pitchAxis)
        .Field("yawAxis", &PlaneUserControl::yawAxis)
        .Field("throttleAxis", &PlaneUserControl::throttleAxis)
        .Field("roll", &PlaneUserControl::roll)
        .Field("pitch", &PlaneUserControl::pitch)
        .Field("yaw", &PlaneUserControl::yaw)
        .Field("throttle", &PlaneUserControl::throttle)
        .Field("airspeed", &PlaneUserControl::airspeed)
        .Field("lift", &PlaneUserControl::lift);
    // The three angles are where the next movement starts: a preset deflection eases towards the
    // input instead of jumping to it.
    r.RegisterComponent<PlaneControlSurfaces>("PlaneControlSurfaces")
        .Field("leftAileron", &PlaneControlSurfaces::leftAileron)
        .Field("rightAileron", &PlaneControlSurfaces::rightAileron)
        .Field("elevator", &PlaneControlSurfaces::elevator)
        .Field("rudder", &PlaneControlSurfaces::rudder)
        .Field("maxDeflection", &PlaneControlSurfaces::maxDeflection)
        .Field("speed", &PlaneControlSurfaces::speed)
        .Field("aileronAngle", &PlaneControlSurfaces::aileronAngle)
        .Field("elevatorAngle", &PlaneControlSurfaces::elevatorAngle)
        .Field("rudderAngle", &PlaneControlSurfaces::rudderAngle);
    r.RegisterComponent<PlaneEngineAudio>("PlaneEngineAudio")
        .Field("engineSound", &PlaneEngineAudio::engineSound)
        .Field("lowPitch", &PlaneEngineAudio::lowPitch)
        .Field("highPitch", &PlaneEngineAudio::highPitch);
    // `down` decides the gear's state between the two altitudes, so its preset matters there;
    // `altitude` is measured anew in every update.
    r.RegisterComponent<PlaneLandingGear>("PlaneLandingGear")
        .Field("gear", &PlaneLandingGear::gear)
        .Field("raiseAltitude", &PlaneLandingGear::raiseAltitude)
        .Field("lowerAltitude", &PlaneLandingGear::lowerAltitude)
        .Field("down", &PlaneLandingGear::down)
        .Field("altitude", &PlaneLandingGear::altitude);
}

}  // namespace engine
