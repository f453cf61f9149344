#pragma once
// Number formatting as the game's texts need it: the shortest round-trip form ("12.5", "1E+20",
// "0.0001", "1E-05") and fixed patterns with a given number of decimals ("0" and "0.0").
//
// FormatFixed rounds the first 15 significant digits of the value half away from zero, so 2.675
// gives "2.68" as written. A float argument is widened exactly, so its halves are those of its binary
// value: 0.05f (0.0500000007...) gives "0.1", but 0.35f (0.3499999940...) gives "0.3". A result that
// rounds to zero has no sign ("0.0").
#include <string>
#include <string_view>

namespace engine {

std::string FormatNumber(float value);
std::string FormatNumber(double value);
std::string FormatFixed(double value, int decimals);  // FormatFixed(2.5, 0) == "3"
std::string Quoted(std::string_view text);            // "\"text\"", for messages

}  // namespace engine
