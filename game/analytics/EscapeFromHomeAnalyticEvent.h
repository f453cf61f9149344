#pragma once
// The steps of the escape-from-home level; each member's name is the event sent and the key of its
// sent flag.
#include <string_view>

namespace CustomAnalytics {

enum class EscapeFromHomeAnalyticEvent {
    GetKey = 0,
    OpenWindow = 1,
    CompleteBalance = 2,
    CompleteEscape = 3,
};

std::string_view ToString(EscapeFromHomeAnalyticEvent e);

}  // namespace CustomAnalytics
