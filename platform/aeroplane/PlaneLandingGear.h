#pragma once
// PlaneLandingGear: raises the aeroplane's wheels after take-off and lowers them for landing. Every
// frame while enabled it measures the height above whatever lies below (a ray cast straight down from
// the aeroplane, its own colliders skipped; nothing within kMaxProbe reads as high up):
// above raiseAltitude the gear goes up (the `gear` object is hidden), below lowerAltitude it comes
// down (shown again); in between it stays as it is, so it does not flicker at one height.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

class PlaneLandingGear final : public Component {
public:
    static constexpr float kMaxProbe = 1000;

    Ref<GameObject> gear;  // the wheels
    float raiseAltitude = 10;
    float lowerAltitude = 5;

    bool down = true;     // state: the gear is down
    float altitude = 0;  // state: the last height measured

protected:
    void Update() override;

private:
    float MeasureAltitude() const;
};

}  // namespace engine
