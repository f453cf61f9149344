/*
 * Turns numbers into text from their decimal digits. FormatNumber takes the shortest digits that
 * read back as the same value and lays them out as plain or exponent notation. FormatFixed rounds
 * a digit string by hand to a set number of decimals, and hands NaN and infinities to
 * FormatNumber.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// Rewrites the shortest digits as fixed notation for decimal exponents in [-4, 15) and as
// "d.dddE+XX" outside (0.0001 but 1E-05), the way the game's texts show numbers.
std::string Shortest(std::string_view sci) {
    // sci is "-d.dddde[+-]x" from to_chars(scientific)
    bool negative = !sci.empty() && sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    // 1234.5 arrives as "1.2345e+03", giving digits "12345" and exponent 3, the place of the first
    // digit.
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            // 0.05 has digit "5" and exponent -2, so one zero goes between the point and the
            // digit.
            out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            // 1500 has digits "15" and exponent 3, so two zeros are added.
            out += digits + std::string(static_cast<size_t>(exponent + 1 - static_cast<int>(digits.size())), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exp;
}

template <class T>
std::string FormatShortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which therefore prints without a sign.
    if (value == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return Shortest(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

}  // namespace

// Kept apart from the double overload: 0.1f gives "0.1", but widened to double it would show the
// digits of its binary error.
std::string FormatNumber(float value) { return FormatShortest(value); }
std::string FormatNumber(double value) { return FormatShortest(value); }

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return FormatNumber(value);
    decimals = std::max(decimals, 0);
    // The 15 significant digits a double holds faithfully ("d.dddddddddddddde+XX"): rounding them
    // rather than the binary value gives 2.675 -> "2.68", as written.
    char sci[32];
    // Taking the absolute value fixes the layout: the first digit at 0, the point at 1, fourteen
    // digits from 2, 'e' at 16 and the exponent from 17.
    std::snprintf(sci, sizeof sci, "%.14e", std::fabs(value));
    const std::string digits = std::string(1, sci[0]) + std::string(sci + 2, 14);
    const int exponent = std::atoi(sci + 17);

    // The value times 10^decimals, rounded half away from zero, as a digit string.
    const int keep = exponent + 1 + decimals;  // digits at or above the last decimal
    std::string scaled;
    // For 2.675 with 2 decimals keep is 3: "267" is kept, the next digit 5 rounds it up to "268",
    // and the result is "2.68". A negative keep means the value is under a tenth of the last
    // decimal, so `scaled` stays empty and becomes zeros below.
    if (keep >= static_cast<int>(digits.size())) {
        scaled = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
    } else if (keep >= 0) {
        scaled = digits.substr(0, static_cast<size_t>(keep));
        if (digits[static_cast<size_t>(keep)] >= '5') {
            int i = keep - 1;
            for (; i >= 0 && scaled[static_cast<size_t>(i)] == '9'; --i) scaled[static_cast<size_t>(i)] = '0';
            // Every kept digit was 9, or none was kept: 9.99 to one decimal goes from "99" to
            // "100", giving "10.0".
            if (i < 0)
                scaled.insert(scaled.begin(), '1');
            else
                ++scaled[static_cast<size_t>(i)];
        }
    }
    // Guarantees at least one digit before the point: 0.06 to one decimal is "1" here and becomes
    // "01".
    if (scaled.size() < static_cast<size_t>(decimals) + 1)
        scaled.insert(0, static_cast<size_t>(decimals) + 1 - scaled.size(), '0');

    const size_t point = scaled.size() - static_cast<size_t>(decimals);
    std::string whole = scaled.substr(0, point);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    // Tested after rounding, so -0.001 to two decimals gives "0.00".
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero ? "-" : "") + whole;  // no "-0"
    if (decimals > 0) out += "." + scaled.substr(point);
    return out;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace engine
