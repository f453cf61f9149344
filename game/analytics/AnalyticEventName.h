#pragma once
// The name of an analytics event or parameter is the member name of its enumeration: each such
// enumeration comes with a ToString(member) beside it, found by argument-dependent lookup.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace CustomAnalytics {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { ToString(e) } -> std::convertible_to<std::string_view>;
};

template <NamedEnum E>
std::string MemberName(E e) {
    return std::string(std::string_view(ToString(e)));
}

}  // namespace CustomAnalytics
