#pragma once
// The analytics entries of the stored game state: the accumulated play time, the new-player marker
// and the "already sent" flags. A sent flag is keyed by the event's member name, or by
// "{event}_{parameter}" for one enumeration parameter or a set of named values written as text;
// its value is 1 and only its presence counts.
#include "game/analytics/AnalyticEventName.h"
#include "game/analytics/CustomAnalyticsExtensions.h"

#include <string>
#include <string_view>

namespace CustomAnalytics {

class CustomAnalyticsSaveBuffer {
public:
    static inline const std::string PlayingTimeKey = "playingTime";
    static inline const std::string NewPlayerKey = "newPlayer";

    static void SavePlayingTime(float value);
    static float GetPlayingTime();  // 0 when never stored

    template <NamedEnum E>
    static void SaveSendEvent(E e) {
        SaveFlag(MemberName(e));
    }
    template <NamedEnum E>
    static bool IsHasSendEvent(E e) {
        return HasFlag(MemberName(e));
    }

    template <NamedEnum E, NamedEnum P>
    static void SaveSendEventByParam(E e, P parameter) {
        SaveFlag(ParamKey(MemberName(e), MemberName(parameter)));
    }
    template <NamedEnum E, NamedEnum P>
    static bool IsHasSendEventByParam(E e, P parameter) {
        return HasFlag(ParamKey(MemberName(e), MemberName(parameter)));
    }

    template <NamedEnum E>
    static void SaveSendEventByParam(E e, const DataAnalytics& parameters) {
        SaveFlag(ParamKey(MemberName(e), CustomAnalyticsExtensions::ConvertFieldsToString(parameters)));
    }
    template <NamedEnum E>
    static bool IsHasSendEventByParam(E e, const DataAnalytics& parameters) {
        return HasFlag(ParamKey(MemberName(e), CustomAnalyticsExtensions::ConvertFieldsToString(parameters)));
    }

    static void SaveAsNewPlayer();
    static bool IsNewPlayer();

private:
    static void SaveFlag(const std::string& key);
    static bool HasFlag(const std::string& key);
    static std::string ParamKey(std::string_view event, std::string_view parameter);
};

}  // namespace CustomAnalytics
