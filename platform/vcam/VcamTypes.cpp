/*
 * Enters the virtual-camera components in the type registry, with their tunable fields by name.
 * The core, input and rendering registrations run first, since these cameras read input axes and
 * drive a Camera.
 */
#include "platform/vcam/VcamTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/InputTypes.h"
#include "platform/rendering/RenderingTypes.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/FreeLookCamera.h"
#include "platform/vcam/VirtualCamera.h"

namespace engine {

void RegisterVcamTypes() {
    // Repeated calls stop here, so each component is entered once.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    RegisterInputTypes();
    RegisterRenderingTypes();
    TypeRegistry& r = TypeRegistry::Get();

    r.RegisterComponent<VirtualCamera>("VirtualCamera")
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("followOffset", &VirtualCamera::followOffset);

    // Follows VirtualCamera because it names that type as its base. The fields listed are those of
    // the orbit; priority, follow, lookAt and the lens belong to the base entry above.
    r.RegisterComponent<FreeLookCamera, VirtualCamera>("FreeLookCamera")
        .Field("xAxisName", &FreeLookCamera::xAxisName)
        .Field("xAxisValue", &FreeLookCamera::xAxisValue)
        .Field("xMaxSpeed", &FreeLookCamera::xMaxSpeed)
        .Field("xInvert", &FreeLookCamera::xInvert)
        .Field("yAxisName", &FreeLookCamera::yAxisName)
        .Field("yAxisValue", &FreeLookCamera::yAxisValue)
        .Field("yMaxSpeed", &FreeLookCamera::yMaxSpeed)
        .Field("yInvert", &FreeLookCamera::yInvert)
        .Field("radius", &FreeLookCamera::radius)
        .Field("bottomHeight", &FreeLookCamera::bottomHeight)
        .Field("topHeight", &FreeLookCamera::topHeight);

    // Besides its run-time field, the brain offers ManualUpdate as an operation, which drives the
    // camera outside LateUpdate.
    r.RegisterComponent<CameraBrain>("CameraBrain")
        .Field("activeVirtualCamera", &CameraBrain::activeVirtualCamera)
        .Operation("ManualUpdate", &CameraBrain::ManualUpdate);
}

}  // namespace engine
