/*
 * Ties each play-time milestone to its text name through one table that serves both directions.
 * ToString reads it to name an event, and the registration function copies it into the type
 * registry.
 */
#include "game/analytics/AnalyticTimeSpendEvent.h"

#include "platform/core/TypeRegistry.h"

#include <array>
#include <string>
#include <utility>

namespace CustomAnalytics {
namespace {
constexpr std::array<std::pair<AnalyticTimeSpendEvent, std::string_view>, 3> kTimeSpendMembers{{
    {AnalyticTimeSpendEvent::Timespend_5_min, "Timespend_5_min"},
    {AnalyticTimeSpendEvent::Timespend_10_min, "Timespend_10_min"},
    {AnalyticTimeSpendEvent::Timespend_30_min, "Timespend_30_min"},
}};
}  // namespace

// A linear search is enough for three entries; a value cast from outside the enumeration falls
// through to "Unknown".
std::string_view ToString(AnalyticTimeSpendEvent e) {
    for (const auto& [member, name] : kTimeSpendMembers)
        if (member == e) return name;
    return "Unknown";
}

}  // namespace CustomAnalytics

void RegisterAnalyticTimeSpendEvent() {
    using CustomAnalytics::AnalyticTimeSpendEvent;
    std::vector<std::pair<std::string, AnalyticTimeSpendEvent>> members;
    // Names are copied into owned strings because the registration list holds std::string, not
    // views.
    for (const auto& [member, name] : CustomAnalytics::kTimeSpendMembers) members.emplace_back(std::string(name), member);
    engine::TypeRegistry::Get().RegisterEnum<AnalyticTimeSpendEvent>("AnalyticTimeSpendEvent", std::move(members));
}
