/*
 * Translates between key names and KeyCode values using one table, built on first use and only
 * read afterwards. ParseKey folds the given name and searches the member names, then the aliases.
 * KeyName and KeyCodeMembers use the member names alone, so an alias is accepted as input but
 * never given back as a key's name.
 */
#include "platform/input/KeyCode.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct KeyNames {
    std::vector<std::pair<std::string, KeyCode>> members;  // member names, in number order
    std::vector<std::pair<std::string, KeyCode>> aliases;
};

// Relies on the enumeration numbering the range without gaps: prefix "F" from 1 at F1 (282) ends
// with "F12" at 282 + 11 = 293.
void AddRange(std::vector<std::pair<std::string, KeyCode>>& out, const std::string& prefix, int first,
              KeyCode firstKey, int count) {
    for (int i = 0; i < count; ++i)
        out.emplace_back(prefix + std::to_string(first + i), static_cast<KeyCode>(static_cast<int>(firstKey) + i));
}

const KeyNames& Names() {
    static const KeyNames names = [] {
        KeyNames n;
        auto& m = n.members;
        m = {{"None", KeyCode::None},     {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
             {"Return", KeyCode::Return}, {"Escape", KeyCode::Escape},       {"Space", KeyCode::Space}};
        AddRange(m, "Alpha", 0, KeyCode::Alpha0, 10);
        for (int i = 0; i < 26; ++i)
            m.emplace_back(std::string(1, static_cast<char>('A' + i)), static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i));
        m.emplace_back("Delete", KeyCode::Delete);
        // Follows the enumeration's numbers, with right before left; a new key has to go in at its
        // number to keep the order KeyCodeMembers promises.
        m.insert(m.end(), {{"UpArrow", KeyCode::UpArrow}, {"DownArrow", KeyCode::DownArrow},
                           {"RightArrow", KeyCode::RightArrow}, {"LeftArrow", KeyCode::LeftArrow}});
        AddRange(m, "F", 1, KeyCode::F1, 12);
        m.insert(m.end(), {{"RightShift", KeyCode::RightShift}, {"LeftShift", KeyCode::LeftShift},
                           {"RightControl", KeyCode::RightControl}, {"LeftControl", KeyCode::LeftControl},
                           {"RightAlt", KeyCode::RightAlt}, {"LeftAlt", KeyCode::LeftAlt}});
        AddRange(m, "JoystickButton", 0, KeyCode::JoystickButton0, 20);
        // ParseKey compares aliases as they are with the folded input, so they must be written in
        // lower case without spaces or underscores.
        n.aliases = {{"up", KeyCode::UpArrow},        {"down", KeyCode::DownArrow}, {"left", KeyCode::LeftArrow},
                     {"right", KeyCode::RightArrow},  {"enter", KeyCode::Return},   {"esc", KeyCode::Escape},
                     {"shift", KeyCode::LeftShift},   {"ctrl", KeyCode::LeftControl}, {"alt", KeyCode::LeftAlt}};
        // Bare digits name the top-row keys: "7" gives 48 + 7 = 55, Alpha7.
        AddRange(n.aliases, "", 0, KeyCode::Alpha0, 10);
        return n;
    }();
    return names;
}

// "Left_Shift" and "left shift" both become "leftshift". The cast to unsigned char is needed
// because std::tolower is undefined for negative char values.
std::string Folded(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<KeyCode> ParseKey(std::string_view name) {
    const std::string folded = Folded(name);
    // A name made only of spaces or underscores folds to nothing and is no key.
    if (folded.empty()) return std::nullopt;
    for (const auto& [n, key] : Names().members)
        if (Folded(n) == folded) return key;
    for (const auto& [n, key] : Names().aliases)
        if (n == folded) return key;
    return std::nullopt;
}

// The view points into the static table, so callers may keep it while the program runs.
std::string_view KeyName(KeyCode key) {
    for (const auto& [n, k] : Names().members)
        if (k == key) return n;
    return "None";
}

const std::vector<std::pair<std::string, KeyCode>>& KeyCodeMembers() { return Names().members; }

}  // namespace engine
