/*
 * Turns script text into words and words into values. SplitWords cuts a line at blanks outside
 * quotes and brackets and leaves quotes and escapes in the words, so that ParseLiteral can still
 * tell the text "true" from the value true. ParseLiteral goes down into brackets through
 * SplitTupleItems, one recursion a level. Both splitters use SkipQuoted and so agree on where a
 * quoted part ends.
 */
#include "app/ScriptLine.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace samcity {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Index just past the quoted part that starts at text[i] == '"'.
size_t SkipQuoted(std::string_view text, size_t i) {
    // A backslash takes the next character with it, so \" does not close the text. A backslash at
    // the very end has nothing to escape, and the text counts as unclosed.
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    throw ScriptError("a quoted text is not closed");
}

// Splits the inside of a bracket at its top-level commas and trims each item: `1, (2, 3)` gives
// `1` and `(2, 3)`.
std::vector<std::string> SplitTupleItems(std::string_view inner) {
    std::vector<std::string> items;
    std::string current;
    int depth = 0;
    for (size_t i = 0; i < inner.size(); ++i) {
        const char c = inner[i];
        if (c == '"') {
            const size_t end = SkipQuoted(inner, i);
            current += inner.substr(i, end - i);
            // The loop's own ++i then lands on the first character after the closing quote.
            i = end - 1;
        } else if (c == '(' || c == '[') {
            ++depth;
            current += c;
        } else if (c == ')' || c == ']') {
            --depth;
            current += c;
        } else if (c == ',' && depth == 0) {
            items.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // An inside of no characters gives no items, so `()` is an empty list. After a comma the last
    // piece counts even when empty: `1,` gives `1` and an empty item.
    if (!current.empty() || !items.empty()) items.push_back(current);
    for (auto& item : items) {
        size_t b = 0, e = item.size();
        while (b < e && IsBlank(item[b])) ++b;
        while (e > b && IsBlank(item[e - 1])) --e;
        item = item.substr(b, e - b);
    }
    return items;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (i >= text.size()) break;
        if (text[i] == '#' && (words.empty() || i + 1 == text.size() || IsBlank(text[i + 1]))) break;
        std::string word;
        int depth = 0;
        // Inside a bracket blanks belong to the word: `(1, 2) x` gives `(1, 2)` and `x`.
        while (i < text.size() && (depth > 0 || !IsBlank(text[i]))) {
            const char c = text[i];
            if (c == '"') {
                const size_t end = SkipQuoted(text, i);
                word += text.substr(i, end - i);
                i = end;
                // Skips the bracket counting below, so brackets inside quotes do not affect the
                // depth.
                continue;
            }
            if (c == '(' || c == '[') ++depth;
            if (c == ')' || c == ']') --depth;
            // Tested at each character, so `a)(` fails at its ')' although the depth would be back
            // at zero by the end.
            if (depth < 0) throw ScriptError(std::string("unexpected '") + c + "'");
            if (depth > kMaxNesting) throw ScriptError("brackets nest deeper than " + std::to_string(kMaxNesting) + " levels");
            word += c;
            ++i;
        }
        if (depth > 0) throw ScriptError("a bracket is not closed");
        words.push_back(std::move(word));
    }
    return words;
}

// The size test keeps a lone quote from counting as both the opening and the closing one.
bool IsQuoted(std::string_view w) { return w.size() >= 2 && w.front() == '"' && w.back() == '"'; }

// Drops every unescaped quote wherever it stands, so `a."b c"` becomes `a.b c`. \n becomes a line
// break; any other escaped character stands for itself.
std::string Unquote(std::string_view word) {
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c == '"') continue;
        if (c == '\\' && i + 1 < word.size()) {
            const char n = word[++i];
            out += n == 'n' ? '\n' : n;
            continue;
        }
        out += c;
    }
    return out;
}

namespace {

engine::Value ParseLiteralAt(std::string_view w, int depth) {
    if (w == "none" || w == "null") return nullptr;
    if (w == "true") return true;
    if (w == "false") return false;
    if (IsQuoted(w)) return Unquote(w);
    if (!w.empty() && (w.front() == '(' || w.front() == '[')) {
        // The outermost bracket is parsed at depth 0, so depths 0 to 7 are the eight levels
        // allowed, the same limit SplitWords keeps.
        if (depth >= kMaxNesting)
            throw ScriptError("brackets nest deeper than " + std::to_string(kMaxNesting) + " levels");
        engine::Value::Array items;
        for (const auto& item : SplitTupleItems(w.substr(1, w.size() - 2)))
            items.push_back(ParseLiteralAt(item, depth + 1));
        return items;
    }
    double number = 0;
    const char* begin = w.data();
    const char* end = w.data() + w.size();
    // from_chars accepts no leading plus sign, so it is stepped over: `+5` is the number 5. The
    // number must also use up the whole word, so `12ab` stays a text.
    if (!w.empty() && *begin == '+') ++begin;
    // Only finite decimal numbers: "nan" and "inf" are words, and so is a number past the double's range.
    if (auto [p, ec] = std::from_chars(begin, end, number);
        ec == std::errc() && p == end && begin != end && std::isfinite(number))
        return number;
    return std::string(w);
}

}  // namespace

engine::Value ParseLiteral(std::string_view word) { return ParseLiteralAt(word, 0); }

}  // namespace samcity
