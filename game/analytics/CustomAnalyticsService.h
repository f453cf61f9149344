#pragma once
// The game's one-off analytics events: the play-time milestones and the steps of the escape level.
// Each is sent at most once per installation: its stored sent flag is tested before the send starts
// and stored right after (so also when the send later fails).
#include "game/analytics/AnalyticTimeSpendEvent.h"
#include "game/analytics/CustomAnalyticsSpendTimer.h"
#include "game/analytics/EscapeFromHomeAnalyticEvent.h"

#include <vector>

namespace CustomAnalytics {

class CustomAnalyticsService {
public:
    // The milestones in rising order of Seconds; the last one is the final milestone.
    static const std::vector<CustomAnalyticsSpendTimer::TimeSpends> TimeSpendsList;

    // Makes a milestone timer that survives scene loads, unless the final milestone was sent.
    static void InitializeAnalytics();
    static void SendTimeSpend(AnalyticTimeSpendEvent e);
    static void SendCompleteEscapeFromHomeStep(EscapeFromHomeAnalyticEvent e);
    static void SavePlayingTime(float playingTime);
};

}  // namespace CustomAnalytics
