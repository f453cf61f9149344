#pragma once
// Reflection paths: one walk from a path of field names, list indices and record members to a value
// of an object's reflected fields, for reading and writing.
//
//   "tiv"                    a field (an instance field, else a class-wide one)
//   "markers[1].hide"        a list element, then a member of the record it holds
//   "clip.length"            a reference reads on into the fields of what it points at
//
// Writes go through the owner's setter when the field has one: a write below the field (an element,
// a member) copies the field's value, changes the copy and hands it to the setter, so the owner sees
// every change of its fields. Errors are FieldPathError, whose text names the step that failed.
#include "platform/core/TypeDesc.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

struct FieldInfo;

class FieldPathError : public std::runtime_error {
public:
    FieldPathError(std::string what, bool unknownField) : std::runtime_error(std::move(what)), unknownField(unknownField) {}
    // The path's first name is not a field of the object it starts from (callers may list the fields).
    const bool unknownField;
};

// What a path leads to: its type and value, and the field of the last object on the way that holds it.
struct FieldSpot {
    const TypeDesc* type = nullptr;
    void* value = nullptr;
    Object* owner = nullptr;
    const FieldInfo* field = nullptr;
};

// `typeLabel` names the starting object's type in messages (as the caller's user wrote it); empty
// means the object's registered type.
FieldSpot FindFieldPath(Object& owner, std::string_view path, std::string_view typeLabel = {});

std::string FormatFieldPath(Object& owner, std::string_view path);
// Writes a value of the path's own type (`value` points at one), through the field's setter.
void WriteFieldPath(Object& owner, std::string_view path, const void* value);
// Reads `v` as the path's type, then writes it. False with `error` (what was expected and found)
// when `v` does not fit; the field is left as it was.
bool DecodeFieldPath(Object& owner, std::string_view path, const Value& v, DecodeContext& ctx, std::string& error);

template <class T>
    requires(!std::is_pointer_v<T>)
void WriteFieldPath(Object& owner, std::string_view path, const T& value) {
    const FieldSpot spot = FindFieldPath(owner, path);
    if (spot.type != &TypeOf<T>())
        throw FieldPathError(std::string(path) + " holds " + spot.type->name + ", not " + TypeOf<T>().name, false);
    WriteFieldPath(owner, path, static_cast<const void*>(&value));
}

// The reverse walk: the path ("Target", "jetButtons[1]", "markers[0].target") of the reflected field
// of `owner` that holds the reference at `where`, or "" when none does.
std::string FieldPathOfRef(const Object& owner, const void* where);

}  // namespace engine
