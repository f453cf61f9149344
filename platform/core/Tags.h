#pragma once
// Tags: the one table of tag names. An object keeps its tag as an index into it; the names are kept
// for the whole process (a game has a few dozen), so a name read back stays valid.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Tags {
    static constexpr uint32_t kUntagged = 0;  // "Untagged"
    // The index of the name, added to the table if new.
    static uint32_t Intern(std::string_view name);
    // The index of a name already in the table.
    static std::optional<uint32_t> Find(std::string_view name);
    static const std::string& Name(uint32_t tag);
};

}  // namespace engine
