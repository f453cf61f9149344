#pragma once
// JsonReader: JSON text into an engine::Value, keeping the written order of keys.
//
// A fault gives one message that starts with the file's label: "label:line:column: ..." for a
// syntax error (the column counts characters, not bytes), "label: path: ..." for a key written twice
// in one object, and "label: ..." for nesting too deep to be content or a file that cannot be read.
#include "platform/core/Value.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonReader {
public:
    static std::optional<Value> Parse(std::string_view text, const std::string& label, std::string& error);
    static std::optional<Value> ReadFile(const std::filesystem::path& file, const std::string& label,
                                         std::string& error);
    // Where each value of valid JSON text starts, by its path as messages write it
    // ("objects[0].components[1].intensity"; the root is ""): line and column from 1.
    using Positions = std::map<std::string, std::pair<int, int>, std::less<>>;
    static Positions ValuePositions(std::string_view text);
    // The position of `path`, else of the nearest enclosing value that has one; {0, 0} if none.
    static std::pair<int, int> Locate(const Positions& positions, std::string_view path);
};

}  // namespace engine
