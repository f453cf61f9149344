#pragma once
// Reading a command's words: the count, numbers, counts, and the usage text for messages. Every
// number a script gives goes through Number or Count: it must be finite and inside the range the
// command documents, and every mistake is a ScriptError that says what was expected and what was
// found.
#include "app/ScriptLine.h"

#include <string>
#include <string_view>
#include <vector>

namespace samcity {

// The ranges the commands accept (README and `help` list them).
inline constexpr double kMaxCoordinate = 1e9;    // positions, screen pixels, axis and wheel values
inline constexpr double kMaxSeconds = 86400;     // `wait`: a day
inline constexpr int kMaxFrames = 5'184'000;     // frames one command may run: a day at 60 per second
inline constexpr double kMinDt = 1e-4, kMaxDt = 10;
inline constexpr double kMaxTimeScale = 100;
inline constexpr double kMaxSpeed = 1e6;         // `walk ... speed S`, `speed CAR V`
inline constexpr int kMaxFinger = 99;
inline constexpr int kMaxMemoryMB = 1 << 20;     // a terabyte

std::string_view UsageOf(std::string_view command);  // from the command table
// Between min and max words after the command name, or "usage: ..."
void Arity(const ScriptLine& line, size_t min, size_t max);
// A finite number from min to max.
double Number(const std::string& word, const char* what, double min = -kMaxCoordinate, double max = kMaxCoordinate);
// A whole number from 0 to max.
int Count(const std::string& word, const char* what, int max);
[[noreturn]] void UsageError(std::string_view command);
// The command is known and has a count of words it takes; else a ScriptError (with near names).
void CheckCommand(const ScriptLine& line);
std::vector<std::string> CommandNames();

}  // namespace samcity
