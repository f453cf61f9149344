/*
 * Checks the word count and the numbers of a command, and turns each mistake into a ScriptError
 * before the handler uses the value.
 */
#include "app/CommandArgs.h"

#include "platform/core/Format.h"

#include <cmath>

namespace samcity {

namespace {

[[noreturn]] void Expected(const char* what, double min, double max, const std::string& word) {
    throw ScriptError(std::string("expected ") + what + " from " + engine::FormatNumber(min) + " to " +
                      engine::FormatNumber(max) + ", found " + word);
}

}  // namespace

void UsageError(std::string_view command) { throw ScriptError("usage: " + std::string(UsageOf(command))); }

void Arity(const ScriptLine& line, size_t min, size_t max) {
    const size_t n = line.words.size() - 1;
    if (n < min || n > max) UsageError(line.words[0]);
}

double Number(const std::string& word, const char* what, double min, double max) {
    const engine::Value v = ParseLiteral(word);
    if (!v.IsNumber()) throw ScriptError(std::string("expected ") + what + ", found " + word);
    const double n = v.AsNumber();
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(n >= min && n <= max)) Expected(what, min, max, word);
    return n;
}

int Count(const std::string& word, const char* what, int max) {
    const double n = Number(word, what, 0, max);
    // With a maximum of 10, 2.5 passes the range check but floors to 2 and is refused; the cast
    // below therefore loses nothing.
    if (std::floor(n) != n) Expected(what, 0, max, word);
    return static_cast<int>(n);
}

}  // namespace samcity
