#include "game/analytics/CustomAnalyticsSender.h"

#include "game/analytics/FirebaseBootstraper.h"
#include "platform/analytics/Analytics.h"

namespace CustomAnalytics {

// The event is logged whether or not the start-up found the back-end available.
engine::Task<> CustomAnalyticsSender::SendAsync(std::string eventName, std::optional<DataAnalytics> dataAnalytics) {
    co_await FirebaseBootstraper::InitializeFirebaseAsync();
    if (dataAnalytics)
        engine::Analytics::LogEvent(eventName, CustomAnalyticsExtensions::ConvertToParameters(*dataAnalytics));
    else
        engine::Analytics::LogEvent(eventName);
}

}  // namespace CustomAnalytics
