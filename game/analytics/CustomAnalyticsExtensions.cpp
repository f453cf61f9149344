/*
 * Turns an event's named values into one of two forms by looking at which alternative each variant
 * holds. The parameter form is strict and throws on kinds it can't carry, while the text form
 * accepts every kind. Both walk the entries in their given order, so the order also shapes the
 * text.
 */
#include "game/analytics/CustomAnalyticsExtensions.h"

#include "platform/core/Format.h"

#include <fmt/format.h>

#include <stdexcept>
#include <type_traits>

namespace CustomAnalytics {
namespace {

// The default text form of a value: numbers in their shortest form, booleans as True/False, an
// empty value as nothing.
std::string DefaultText(const AnalyticsValue& v) {
    // The alternatives need compile-time branches, since a plain if would have to compile "return
    // x" for numbers too. Booleans are tested before the last branch, where std::to_string would
    // give "1" rather than "True".
    return std::visit(
        [](const auto& x) -> std::string {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, std::monostate>) return "";
            else if constexpr (std::is_same_v<X, std::string>) return x;
            else if constexpr (std::is_same_v<X, bool>) return x ? "True" : "False";
            else if constexpr (std::is_floating_point_v<X>) return engine::FormatNumber(x);
            else return std::to_string(x);
        },
        v.value);
}

}  // namespace

std::vector<engine::AnalyticsParameter> CustomAnalyticsExtensions::ConvertToParameters(const DataAnalytics& dataAnalytics) {
    using engine::AnalyticsParameter;
    std::vector<AnalyticsParameter> parameters;
    parameters.reserve(dataAnalytics.size());
    for (const auto& [key, v] : dataAnalytics) {
        // Both integer widths become Integer parameters and both floating kinds become Number. A
        // boolean or empty value matches no test and reaches the throw, which discards the
        // parameters gathered so far.
        if (auto* text = std::get_if<std::string>(&v.value)) parameters.push_back(AnalyticsParameter::Text(key, *text));
        else if (auto* i32 = std::get_if<int32_t>(&v.value)) parameters.push_back(AnalyticsParameter::Integer(key, *i32));
        else if (auto* i64 = std::get_if<int64_t>(&v.value)) parameters.push_back(AnalyticsParameter::Integer(key, *i64));
        else if (auto* d = std::get_if<double>(&v.value)) parameters.push_back(AnalyticsParameter::Number(key, *d));
        else if (auto* f = std::get_if<float>(&v.value)) parameters.push_back(AnalyticsParameter::Number(key, *f));
        else throw std::invalid_argument("Unsupported value type for key: " + key);
    }
    return parameters;
}

std::string CustomAnalyticsExtensions::ConvertFieldsToString(const DataAnalytics& dataAnalytics) {
    std::string text;
    for (const auto& [key, v] : dataAnalytics) text += fmt::format("{0}: {1}, ", key, DefaultText(v));
    // Each entry leaves a trailing ", " to cut off: "level: 3, ok: True, " becomes "level: 3, ok:
    // True". Even an entry with empty key and value adds four characters, so only an empty list
    // skips the cut.
    if (text.size() > 2) text.resize(text.size() - 2);
    return text;
}

}  // namespace CustomAnalytics
