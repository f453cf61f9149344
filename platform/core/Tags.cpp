#include "platform/core/Tags.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {
struct Table {
    std::deque<std::string> names{"Untagged"};  // a deque: names keep their address as it grows
    std::unordered_map<std::string_view, uint32_t> index{{names.front(), Tags::kUntagged}};
};
// Never destroyed: objects freed during static destruction still read their tag.
Table& T() {
    static Table& table = *new Table;
    return table;
}
}  // namespace

uint32_t Tags::Intern(std::string_view name) {
    Table& t = T();
    if (auto it = t.index.find(name); it != t.index.end()) return it->second;
    const auto tag = static_cast<uint32_t>(t.names.size());
    t.index.emplace(t.names.emplace_back(name), tag);
    return tag;
}

std::optional<uint32_t> Tags::Find(std::string_view name) {
    const Table& t = T();
    if (auto it = t.index.find(name); it != t.index.end()) return it->second;
    return std::nullopt;
}

const std::string& Tags::Name(uint32_t tag) { return T().names[tag]; }

}  // namespace engine
