#pragma once
// FreeLookCamera: a virtual camera that orbits its follow target, turned by input axes.
//
// The x axis is the heading of the orbit in degrees, kept in [-180, 180]: 0 puts the camera behind
// the target on its -z side looking along +z, 90 on its -x side looking along +x. The y axis is the
// height of the orbit from 0 (bottomHeight) to 1 (topHeight). Every frame an enabled free-look
// camera on an active object reads each axis whose name is not empty through the global input-axis
// hook (InputAxisHook.h) and adds value x maxSpeed x Time::deltaTime to it (xMaxSpeed in degrees
// per second, yMaxSpeed in axis units per second). With an empty name the axis is left to code,
// which may set xAxisValue and yAxisValue directly.
//
// Its pose (when live): at the orbit point radius units from the follow target horizontally and at
// the orbit height above it, looking at lookAt (or the follow target when lookAt is empty). Without
// a follow target it keeps its own transform.
#include "platform/vcam/VirtualCamera.h"

#include <string>

namespace engine {

class FreeLookCamera final : public VirtualCamera {
public:
    std::string xAxisName = "Mouse X";
    float xAxisValue = 0;      // heading, degrees
    float xMaxSpeed = 300;     // degrees per second at axis input 1
    bool xInvert = false;
    std::string yAxisName = "Mouse Y";
    float yAxisValue = 0.5f;   // 0 bottom, 1 top
    float yMaxSpeed = 2;
    bool yInvert = false;
    float radius = 4;
    float bottomHeight = 0.5f;
    float topHeight = 4;

    void UpdatePose() override;
    Vector3 OrbitPosition() const;  // where the camera sits for the current axis values

protected:
    void Update() override;

private:
    friend void RegisterVcamTypes();
};

}  // namespace engine
