/*
 * Gives the escape-level steps their text names from a single table, used both for naming events
 * and for registering the enumeration. Because those names also key the stored sent flags,
 * renaming an entry makes its step count as unsent on existing installations.
 */
#include "game/analytics/EscapeFromHomeAnalyticEvent.h"

#include "platform/core/TypeRegistry.h"

#include <array>
#include <string>
#include <utility>

namespace CustomAnalytics {
namespace {
// The size must match the rows: too small won't compile, too large adds blank entries that repeat
// GetKey, whose value is 0.
constexpr std::array<std::pair<EscapeFromHomeAnalyticEvent, std::string_view>, 4> kEscapeMembers{{
    {EscapeFromHomeAnalyticEvent::GetKey, "GetKey"},
    {EscapeFromHomeAnalyticEvent::OpenWindow, "OpenWindow"},
    {EscapeFromHomeAnalyticEvent::CompleteBalance, "CompleteBalance"},
    {EscapeFromHomeAnalyticEvent::CompleteEscape, "CompleteEscape"},
}};
}  // namespace

std::string_view ToString(EscapeFromHomeAnalyticEvent e) {
    for (const auto& [member, name] : kEscapeMembers)
        if (member == e) return name;
    // Reached only by a value that has no row in the table.
    return "Unknown";
}

}  // namespace CustomAnalytics

void RegisterEscapeFromHomeAnalyticEvent() {
    using CustomAnalytics::EscapeFromHomeAnalyticEvent;
    std::vector<std::pair<std::string, EscapeFromHomeAnalyticEvent>> members;
    // Registration follows table order, so a new step needs a row here to be registered.
    for (const auto& [member, name] : CustomAnalytics::kEscapeMembers) members.emplace_back(std::string(name), member);
    engine::TypeRegistry::Get().RegisterEnum<EscapeFromHomeAnalyticEvent>("EscapeFromHomeAnalyticEvent",
                                                                           std::move(members));
}
