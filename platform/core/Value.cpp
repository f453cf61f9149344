/*
 * Finds a record's member by scanning in written order, so the first of duplicate keys wins and a
 * non-record gives null, and words a value for messages, showing arrays only by their size.
 */
#include "platform/core/Value.h"

#include "platform/core/Format.h"

namespace engine {

const Value* Value::Find(std::string_view key) const {
    if (!IsRecord()) return nullptr;
    for (const auto& [k, v] : AsRecord())
        if (k == key) return &v;
    return nullptr;
}

std::string Describe(const Value& v) {
    if (v.IsNull()) return "null";
    if (v.IsBool()) return v.AsBool() ? "true" : "false";
    if (v.IsNumber()) return "the number " + FormatNumber(v.AsNumber());
    if (v.IsString()) return "the text \"" + v.AsString() + "\"";
    if (v.IsArray()) return "an array of " + std::to_string(v.AsArray().size());
    return "an object";
}

}  // namespace engine
