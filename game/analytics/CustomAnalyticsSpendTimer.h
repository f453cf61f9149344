#pragma once
// CustomAnalyticsSpendTimer: works through the play-time milestones, one per frame at most, adding
// the application's unscaled running time to the play time stored before this launch. It stores the
// play time when it is destroyed (after its last milestone, or when the application shuts down),
// which is the only moment play time is stored.
#include "game/analytics/AnalyticTimeSpendEvent.h"
#include "platform/core/Component.h"

#include <vector>

namespace CustomAnalytics {

class CustomAnalyticsSpendTimer : public engine::Component {
public:
    // A milestone: the accumulated play time at which its event is sent. Read-only once built.
    struct TimeSpends {
        TimeSpends() = default;
        TimeSpends(float seconds, CustomAnalytics::AnalyticTimeSpendEvent analyticTimeSpendEvent)
            : Seconds(seconds), AnalyticTimeSpendEvent(analyticTimeSpendEvent) {}
        float Seconds = 0;
        CustomAnalytics::AnalyticTimeSpendEvent AnalyticTimeSpendEvent = CustomAnalytics::AnalyticTimeSpendEvent::Timespend_5_min;
    };

    std::vector<TimeSpends> _checkTimeSpends;  // in rising order of Seconds
    int _currentCheckTimeSpendIndex = 0;       // the milestone waited for
    float _currentTime = 0;                    // play time stored before this launch, seconds
    float _currentUnscaledTime = 0;            // unscaled application time as of the last frame

    void SetTimeSpends(const std::vector<TimeSpends>& list, float savedTime);

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace CustomAnalytics
