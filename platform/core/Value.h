#pragma once
// Value: a plain tree of data (null, boolean, number, text, array, record) that reflection reads
// fields from. Scene files (JSON) and runner scripts are both turned into Values, so the reading
// rules of every field kind are written once (TypeDesc::Decode).
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct Value {
    using Array = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;  // keeps the written order

    std::variant<std::nullptr_t, bool, double, std::string, Array, Record> data = nullptr;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data(b) {}
    Value(double d) : data(d) {}
    Value(int i) : data(static_cast<double>(i)) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(Array a) : data(std::move(a)) {}
    Value(Record r) : data(std::move(r)) {}

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(data); }
    bool IsBool() const { return std::holds_alternative<bool>(data); }
    bool IsNumber() const { return std::holds_alternative<double>(data); }
    bool IsString() const { return std::holds_alternative<std::string>(data); }
    bool IsArray() const { return std::holds_alternative<Array>(data); }
    bool IsRecord() const { return std::holds_alternative<Record>(data); }

    bool AsBool() const { return std::get<bool>(data); }
    double AsNumber() const { return std::get<double>(data); }
    const std::string& AsString() const { return std::get<std::string>(data); }
    const Array& AsArray() const { return std::get<Array>(data); }
    const Record& AsRecord() const { return std::get<Record>(data); }

    const Value* Find(std::string_view key) const;  // a record's member, or null
};

// What a value is, for messages: "a number", "the text \"abc\"", "an array of 2", ...
std::string Describe(const Value& v);

}  // namespace engine
