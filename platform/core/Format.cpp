#include "platform/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// Rewrites the shortest digits as fixed notation for decimal exponents in [-5, 15) and as
// "d.dddE+XX" outside, the way the game's texts show numbers.
std::string Shortest(std::string_view sci) {
    // sci is "-d.dddde[+-]x" from to_chars(scientific)
    bool negative = !sci.empty() && sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            out += digits + std::string(static_cast<size_t>(exponent + 1 - static_cast<int>(digits.size())), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char exp[8];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exp;
}

template <class T>
std::string FormatShortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return Shortest(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

}  // namespace

std::string FormatNumber(float value) { return FormatShortest(value); }
std::string FormatNumber(double value) { return FormatShortest(value); }

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Round the decimal form half away from zero; the small nudge keeps 2.675 -> 2.68 as written.
    double rounded = std::round(value * scale * (1 + 1e-12)) / scale;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    return buf;
}

}  // namespace engine
