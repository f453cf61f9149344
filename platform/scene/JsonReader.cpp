/*
 * Turns JSON text into a Value tree and, in a separate scan, maps the path of each value to the
 * place where it is written. Parse feeds nlohmann's parser events to a Builder, which keeps the
 * open containers on a stack and moves each finished one into its parent; ReadFile loads the text
 * and hands it to Parse. The events carry no positions, so ValuePositions walks the text again by
 * hand, and Locate looks a path up in its result. That lookup works only when the caller spells
 * paths the same way, as in "a.b[0]".
 */
#include "platform/scene/JsonReader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

// Deeper nesting is no scene content; refusing it keeps every later walk of the tree shallow.
constexpr size_t kMaxDepth = 200;

// "line:column" of the character at a byte offset, both from 1; columns count UTF-8 characters.
std::string LineColumn(std::string_view text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// The parser's own description without its "[json.exception...] parse error at ...: " preamble.
std::string Description(const std::string& what) {
    // The colon is searched for only after "column ", which skips the whole preamble; a message
    // without a column loses just its bracketed tag.
    if (auto at = what.find("column "); at != std::string::npos)
        if (auto colon = what.find(": ", at); colon != std::string::npos) return what.substr(colon + 2);
    if (auto close = what.find("] "); close != std::string::npos) return what.substr(close + 2);
    return what;
}

// Builds the Value tree from the parser's events.
class Builder final : public nlohmann::json_sax<Json> {
public:
    // Only a view and a reference are kept, so the text and the label must outlive the Builder. A
    // handler that returns false ends the parse.
    Builder(std::string_view text, const std::string& label) : text_(text), label_(label) {}

    bool null() override { return Add(Value()); }
    bool boolean(bool b) override { return Add(Value(b)); }
    // All numbers become double, so whole numbers beyond 2^53 may be rounded.
    bool number_integer(number_integer_t n) override { return Add(Value(static_cast<double>(n))); }
    bool number_unsigned(number_unsigned_t n) override { return Add(Value(static_cast<double>(n))); }
    bool number_float(number_float_t n, const string_t&) override { return Add(Value(static_cast<double>(n))); }
    bool string(string_t& s) override { return Add(Value(std::move(s))); }
    // JSON text never raises this event, but the interface requires the override.
    bool binary(binary_t&) override { return Add(Value()); }
    bool start_object(std::size_t) override { return Open(Value(Value::Record{})); }
    bool start_array(std::size_t) override { return Open(Value(Value::Array{})); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        // Keys arrive only inside an open object, so the stack has a top and it holds a record.
        Frame& f = stack_.back();
        for (const auto& [existing, v] : f.value.AsRecord())
            if (existing == k) {
                const std::string path = Path();
                error_ = label_ + ": " + (path.empty() ? "" : path + ": ") + "the key \"" + k + "\" is written twice";
                return false;
            }
        // Waits here until Add pairs it with the value that follows, which may be a whole
        // container.
        f.key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        // The position counts the bytes read, the offending one included, so that byte sits at
        // position - 1; the test for 0 keeps the unsigned subtraction from wrapping.
        error_ = label_ + ":" + LineColumn(text_, position ? position - 1 : 0) + ": " + Description(e.what());
        return false;
    }

    Value result;
    std::string error_;

private:
    struct Frame {
        Value value;
        std::string key;  // of a record: the key whose value comes next
    };

    bool Add(Value v) {
        // With no container open, this value is the root.
        if (stack_.empty()) {
            result = std::move(v);
            return true;
        }
        Frame& f = stack_.back();
        if (auto* array = std::get_if<Value::Array>(&f.value.data))
            array->push_back(std::move(v));
        else
            std::get<Value::Record>(f.value.data).emplace_back(std::move(f.key), std::move(v));
        return true;
    }
    bool Open(Value container) {
        // Tested before the push, so 200 open containers are accepted and the 201st is refused.
        if (stack_.size() >= kMaxDepth) {
            error_ = label_ + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        stack_.push_back({std::move(container), {}});
        return true;
    }
    bool Close() {
        // The value is taken out before its frame goes, and Add runs after the pop so that the
        // container lands in its parent and not in itself.
        Value done = std::move(stack_.back().value);
        stack_.pop_back();
        return Add(std::move(done));
    }
    // Where the innermost open container sits: "objects[0].components[1]".
    std::string Path() const {
        std::string path;
        // The innermost frame is left out because its place is told by the frames around it. An
        // unfinished element is not yet in its array, so the array's size is that element's index.
        for (size_t i = 0; i + 1 < stack_.size(); ++i) {
            const Frame& f = stack_[i];
            if (f.value.IsArray())
                path += "[" + std::to_string(f.value.AsArray().size()) + "]";
            else
                path += (path.empty() ? "" : ".") + f.key;
        }
        return path;
    }

    std::string_view text_;
    const std::string& label_;
    std::vector<Frame> stack_;
};

}  // namespace

// For {"a": [1, 2]} the result is "" at 1:1, "a" at 1:7, "a[0]" at 1:8 and "a[1]" at 1:11. The
// scan checks no syntax, so the text should have passed Parse first.
JsonReader::Positions JsonReader::ValuePositions(std::string_view text) {
    Positions out;
    struct Open {
        bool array;
        size_t index;
        std::string path;
    };
    std::vector<Open> stack;
    std::string pendingKey;
    int line = 1, column = 1;
    auto pathOfNext = [&]() -> std::string {
        if (stack.empty()) return "";
        const Open& o = stack.back();
        if (o.array) return o.path + "[" + std::to_string(o.index) + "]";
        return o.path.empty() ? pendingKey : o.path + "." + pendingKey;
    };
    bool expectKey = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Taken before the counters move on, so a value is recorded at its first character.
        const int l = line, col = column;
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ':') continue;
        if (c == ',') {
            // A comma moves an array to its next index, while in an object it means that the next
            // string is a key.
            if (!stack.empty() && stack.back().array) ++stack.back().index;
            expectKey = !stack.empty() && !stack.back().array;
            continue;
        }
        if (c == '}' || c == ']') {
            if (!stack.empty()) stack.pop_back();
            expectKey = false;
            continue;
        }
        if (c == '"') {
            // A string: a key, or a value.
            std::string s;
            size_t j = i + 1;
            for (; j < text.size() && text[j] != '"'; ++j) {
                // Steps over the character after a backslash, so an escaped quote does not end the
                // string.
                if (text[j] == '\\' && j + 1 < text.size()) ++j;
                s += text[j];
            }
            // The outer loop will jump past the string, so its characters and closing quote are
            // counted here.
            for (size_t k = i + 1; k <= j && k < text.size(); ++k) {
                if (text[k] == '\n') {
                    ++line;
                    column = 1;
                } else if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
                    ++column;
                }
            }
            i = j;
            if (expectKey) {
                pendingKey = s;
                expectKey = false;
            } else {
                out.emplace(pathOfNext(), std::pair(l, col));
            }
            continue;
        }
        const std::string path = pathOfNext();
        out.emplace(path, std::pair(l, col));
        if (c == '{' || c == '[') {
            // The container's own path is stored, and pathOfNext builds the paths of its children
            // from it.
            stack.push_back({c == '[', 0, path});
            expectKey = c == '{';
            continue;
        }
        // A number, true, false or null: skip to its end.
        while (i + 1 < text.size() && std::string_view(",]} \t\r\n").find(text[i + 1]) == std::string_view::npos) {
            ++i;
            ++column;
        }
    }
    return out;
}

std::pair<int, int> JsonReader::Locate(const Positions& positions, std::string_view path) {
    // Cuts the last step off until something matches: "objects[0].tag" is tried first, then
    // "objects[0]", "objects" and at last "", the root.
    std::string p(path);
    while (true) {
        if (auto it = positions.find(p); it != positions.end()) return it->second;
        if (p.empty()) return {0, 0};
        const size_t cut = p.find_last_of(".[");
        p = cut == std::string::npos ? "" : p.substr(0, cut);
    }
}

std::optional<Value> JsonReader::Parse(std::string_view text, const std::string& label, std::string& error) {
    Builder builder(text, label);
    if (!Json::sax_parse(text, &builder)) {
        error = builder.error_.empty() ? label + ": not valid JSON" : builder.error_;
        return std::nullopt;
    }
    // A member is not moved implicitly on return, so without std::move the tree would be copied.
    return std::move(builder.result);
}

std::optional<Value> JsonReader::ReadFile(const std::filesystem::path& file, const std::string& label,
                                          std::string& error) {
    // Binary mode keeps line endings untranslated, so byte offsets agree with the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = label + ": cannot read the file";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        error = label + ": cannot read the file";
        return std::nullopt;
    }
    return Parse(text, label, error);
}

}  // namespace engine
