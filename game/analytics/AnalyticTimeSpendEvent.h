#pragma once
// The play-time milestones; each member's name is the event sent and the key of its sent flag.
#include <string_view>

namespace CustomAnalytics {

enum class AnalyticTimeSpendEvent {
    Timespend_5_min = 0,
    Timespend_10_min = 1,
    Timespend_30_min = 2,
};

std::string_view ToString(AnalyticTimeSpendEvent e);

}  // namespace CustomAnalytics
