/*
 * Keeps analytics state in the preferences store as plain keys. Flags are written through one
 * helper and tested through another, so every sent flag and the new-player marker follow the same
 * presence rule.
 */
#include "game/analytics/CustomAnalyticsSaveBuffer.h"

#include "platform/prefs/Prefs.h"

#include <fmt/format.h>

namespace CustomAnalytics {

void CustomAnalyticsSaveBuffer::SavePlayingTime(float value) { engine::Prefs::SetFloat(PlayingTimeKey, value); }
float CustomAnalyticsSaveBuffer::GetPlayingTime() { return engine::Prefs::GetFloat(PlayingTimeKey, 0); }

void CustomAnalyticsSaveBuffer::SaveAsNewPlayer() { SaveFlag(NewPlayerKey); }
bool CustomAnalyticsSaveBuffer::IsNewPlayer() { return HasFlag(NewPlayerKey); }

void CustomAnalyticsSaveBuffer::SaveFlag(const std::string& key) { engine::Prefs::SetInt(key, 1); }
bool CustomAnalyticsSaveBuffer::HasFlag(const std::string& key) { return engine::Prefs::HasKey(key); }

std::string CustomAnalyticsSaveBuffer::ParamKey(std::string_view event, std::string_view parameter) {
    // For example, GetKey with the text "level: 3" gives "GetKey_level: 3"; the same values in
    // another order make a different key.
    return fmt::format("{0}_{1}", event, parameter);
}

}  // namespace CustomAnalytics
