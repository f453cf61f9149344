#pragma once
// Conversions of an event's named values: into the back-end's parameters, or into one text (the
// form the per-parameter-set sent flags are keyed by).
#include "platform/analytics/Analytics.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace CustomAnalytics {

// One named value as the game holds it. Text, 32- and 64-bit integers, floats and doubles convert to
// parameters; the other kinds (a boolean, an empty value) are held so that they can be refused.
struct AnalyticsValue {
    using Variant = std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool>;
    AnalyticsValue() = default;  // empty (null)
    AnalyticsValue(std::nullptr_t) {}
    AnalyticsValue(const char* text) : value(std::string(text)) {}
    AnalyticsValue(std::string text) : value(std::move(text)) {}
    AnalyticsValue(int32_t v) : value(v) {}
    AnalyticsValue(int64_t v) : value(v) {}
    AnalyticsValue(float v) : value(v) {}
    AnalyticsValue(double v) : value(v) {}
    AnalyticsValue(bool v) : value(v) {}
    Variant value;
};

// An event's named values, in insertion order; keys are unique, as in a dictionary.
using DataAnalytics = std::vector<std::pair<std::string, AnalyticsValue>>;

class CustomAnalyticsExtensions {
public:
    // One parameter per entry, in order. A value of another kind raises std::invalid_argument
    // "Unsupported value type for key: KEY"; nothing is returned then.
    static std::vector<engine::AnalyticsParameter> ConvertToParameters(const DataAnalytics& dataAnalytics);
    // "key: value, key: value", each value in its default text form; "" for no entries.
    static std::string ConvertFieldsToString(const DataAnalytics& dataAnalytics);
};

}  // namespace CustomAnalytics
