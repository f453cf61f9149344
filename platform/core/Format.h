#pragma once
// Number formatting as the game's texts need it: the shortest round-trip form ("12.5", "1E+20") and
// fixed patterns with a given number of decimals ("0" and "0.0"), rounding halves away from zero.
#include <string>

namespace engine {

std::string FormatNumber(float value);
std::string FormatNumber(double value);
std::string FormatFixed(double value, int decimals);  // FormatFixed(2.5, 0) == "3"

}  // namespace engine
