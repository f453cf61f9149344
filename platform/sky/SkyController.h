#pragma once
// SkyController: the sky's clock, a time of day that either stands still or runs on.
//
// timeOfDay is the fraction of the day in [0, 1): 0 is midnight, 0.25 six in the morning, 0.5 noon,
// 0.75 six in the evening. With dayLength > 0 it advances every frame by Time::deltaTime / dayLength
// (game time, so the global time scale speeds or slows the day) and wraps past midnight back to 0;
// with dayLength 0 (or negative) it stands still. A disabled controller, or one on an inactive object,
// stands still as well.
//
// Sky time is the same clock read in hours on a 24-hour dial:
//     timeOfDay = Repeat(skyTime, 24) / 24      skyTime = timeOfDay x 24
// so setting sky time 2.28 gives time of day 0.095 (a little after two at night), 30 gives 0.25, and
// -1 gives 23/24. Setting timeOfDay directly wraps it into [0, 1) the same way (1 is midnight, 0).
#include "platform/core/Component.h"

namespace engine {

class SkyController final : public Component {
public:
    float timeOfDay = 0.5f;  // [0, 1)
    float dayLength = 0;     // seconds of game time per day; 0: the time of day stands still

    // Sky time in hours, [0, 24).
    float skyTime() const { return skyTime_; }
    void SetSkyTime(float hours);
    void SetTimeOfDay(float fraction);

protected:
    void Awake() override;
    void Update() override;

private:
    friend void RegisterSkyTypes();
    float skyTime_ = 12;  // reflected as "skyTime"; always timeOfDay x 24
};

}  // namespace engine
