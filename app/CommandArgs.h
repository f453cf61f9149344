#pragma once
// Reading a command's words: the count, numbers, counts, and the usage text for messages. Every
// mistake is a ScriptError that says what was expected and what was found.
#include "app/ScriptLine.h"

#include <string>
#include <string_view>
#include <vector>

namespace samcity {

std::string_view UsageOf(std::string_view command);  // from the command table
// Between min and max words after the command name, or "usage: ..."
void Arity(const ScriptLine& line, size_t min, size_t max);
double Number(const std::string& word, const char* what);
int Count(const std::string& word, const char* what);  // a whole number, 0 or more
[[noreturn]] void UsageError(std::string_view command);
// The command is known and has a count of words it takes; else a ScriptError (with near names).
void CheckCommand(const ScriptLine& line);
std::vector<std::string> CommandNames();

}  // namespace samcity
