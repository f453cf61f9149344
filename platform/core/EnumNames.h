#pragma once
// A fixed table of an enumeration's values and their names, for the enumerations that scripts and
// settings give by name and that messages list: the name of a value, a value by its exact name, and
// all the names in the table's order.
//
//   constexpr NameTable<ReviewErrorCode, 2> kNames{{{ReviewErrorCode::NoError, "NoError"}, ...}};
//   NameOf(kNames, code, "InternalError"); ParseName(kNames, "NoError"); NamesOf(kNames);
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

// The name of `value`, or `fallback` for a value the table does not hold.
template <class E, std::size_t N>
constexpr std::string_view NameOf(const NameTable<E, N>& table, E value, std::string_view fallback) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return fallback;
}

// The value named exactly `name`, or nothing.
template <class E, std::size_t N>
constexpr std::optional<E> ParseName(const NameTable<E, N>& table, std::string_view name) {
    for (const auto& [v, n] : table)
        if (n == name) return v;
    return std::nullopt;
}

// "A, B, ..." in the table's order, for messages.
template <class E, std::size_t N>
std::string NamesOf(const NameTable<E, N>& table) {
    std::string out;
    for (const auto& [v, name] : table) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

}  // namespace engine
