#pragma once
// JsonReader: JSON text into an engine::Value, keeping the written order of keys.
//
// A fault gives one message that starts with the file's label: "label:line:column: ..." for a
// syntax error (the column counts characters, not bytes), "label: path: ..." for a key written twice
// in one object, and "label: ..." for nesting too deep to be content or a file that cannot be read.
#include "platform/core/Value.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonReader {
public:
    static std::optional<Value> Parse(std::string_view text, const std::string& label, std::string& error);
    static std::optional<Value> ReadFile(const std::filesystem::path& file, const std::string& label,
                                         std::string& error);
};

}  // namespace engine
