#pragma once
// One line of a runner script, split into words.
//
// Words are separated by blanks. A word keeps a quoted part ("Depi City", with \" and \\ escapes)
// and a bracketed tuple or list ((1, 2, 3), [1, 2]) whole, so `scene.loaded."Depi City"` and
// `(0, 1.5, -3)` are one word each. A line whose first non-blank character is '#' is a comment, and so
// is the rest of a line from a word that is '#' alone or starts with "# "; elsewhere `#id` is an
// object address.
#include "platform/core/Value.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace samcity {

// A bad script line: the run stops with exit code 2.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptLine {
    std::string script;  // file name, or "(input)"
    int number = 0;
    std::string text;
    std::vector<std::string> words;
    std::string Where() const { return script + ":" + std::to_string(number); }
};

// How deep brackets may nest in a word: a list of vectors needs two levels.
inline constexpr int kMaxNesting = 8;

// Splits text into words; throws ScriptError for an unclosed quote or bracket, or brackets nested
// deeper than kMaxNesting.
std::vector<std::string> SplitWords(std::string_view text);
// "\"a b\"" -> "a b"; a word without quotes is returned as it is.
std::string Unquote(std::string_view word);
bool IsQuoted(std::string_view word);
// A literal value as scripts write it: none, true/false, finite decimal numbers, "text", (x, y, z),
// [a, b] (nested at most kMaxNesting deep, else a ScriptError), and bare words (object addresses,
// enumeration members) as texts.
engine::Value ParseLiteral(std::string_view word);

}  // namespace samcity
