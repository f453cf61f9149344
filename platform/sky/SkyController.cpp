#include "platform/sky/SkyController.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
constexpr float kHoursPerDay = 24;

// A fraction of a day in [0, 1). Repeat can give exactly 1 for a tiny negative input; that is 0.
float WrapDay(float fraction) {
    const float t = Repeat(fraction, 1);
    return t >= 1 ? 0 : t;
}
}  // namespace

void SkyController::SetTimeOfDay(float fraction) {
    timeOfDay = WrapDay(fraction);
    skyTime_ = timeOfDay * kHoursPerDay;
}

void SkyController::SetSkyTime(float hours) {
    const float h = Repeat(hours, kHoursPerDay);
    SetTimeOfDay(h / kHoursPerDay);
}

// A scene writes timeOfDay straight into the field; bring it into range and the sky time with it.
void SkyController::Awake() { SetTimeOfDay(timeOfDay); }

void SkyController::Update() {
    if (dayLength <= 0) return;
    SetTimeOfDay(timeOfDay + Time::deltaTime / dayLength);
}

}  // namespace engine
