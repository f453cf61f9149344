#pragma once
// Sends analytics events: each send is its own asynchronous operation that first makes sure the
// back-end has been started, then logs the event by its name. The caller does not wait: an error
// (a failing dependency check, an unsupported value) ends that send only, with an error line, and
// the event is not logged.
#include "game/analytics/AnalyticEventName.h"
#include "game/analytics/CustomAnalyticsExtensions.h"
#include "platform/core/Task.h"

#include <optional>
#include <string>
#include <utility>

namespace CustomAnalytics {

class CustomAnalyticsSender {
public:
    template <NamedEnum E>
    static void SendAnalytics(E e) {
        SendAsync(MemberName(e), std::nullopt);  // fire and forget
    }
    template <NamedEnum E>
    static void SendAnalytics(E e, DataAnalytics dataAnalytics) {
        SendAsync(MemberName(e), std::move(dataAnalytics));  // fire and forget
    }

private:
    static engine::Task<> SendAsync(std::string eventName, std::optional<DataAnalytics> dataAnalytics);
};

}  // namespace CustomAnalytics
