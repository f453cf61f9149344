#pragma once
// InputTracking: the device's head tracking. The simulated device has no head tracker, so there is
// no pose to read; Recenter makes the current pose the reference, which here means it is counted,
// so a test can see that the game asked.
namespace engine {

class InputTracking {
public:
    static void Recenter();
    static int recenterCount();  // in this application run
};

}  // namespace engine
