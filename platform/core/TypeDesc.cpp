/*
 * Checks a Value against the C++ type it is to become, then either stores the result or builds a
 * message saying why not; the same types are also written as text and compared here. The
 * descriptor templates in TypeDesc.h choose an overload by type or pass in the registered info.
 * Records go back out through each field's own descriptor, so nested types recurse between the two
 * files. A failed decode returns false with the error text set, and each enclosing record puts its
 * field name in front of that text. No state is kept between calls.
 */
#include "platform/core/TypeDesc.h"

#include "platform/core/Format.h"
#include "platform/core/TypeRegistry.h"

#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// An absolute tolerance, not a relative one: from 16384 up, neighbouring floats are at least
// 0.00195 apart, so there only identical values match.
constexpr float kTolerance = 0.001f;

// The second test is for infinities: inf - inf is NaN, which fails the tolerance, yet two equal
// infinities must match. A NaN matches nothing.
bool Near(float a, float b) { return std::fabs(a - b) <= kTolerance || a == b; }

// Returns false so that a decoder can set the message and leave in one statement.
bool Fail(std::string& error, const std::string& expected, const Value& found) {
    error = "expected " + expected + ", found " + Describe(found);
    return false;
}

// A 32-bit float: a number past the float's range (or not finite) is refused, not made infinite.
bool IsFloat(const Value& v) {
    // NaN fails the comparison as well, so it is refused along with infinities and numbers such as
    // 1e39.
    return v.IsNumber() && std::fabs(v.AsNumber()) <= std::numeric_limits<float>::max();
}

// Accepts minCount to N numbers, N being taken from the array passed in. Elements past the end of
// a shorter input keep what the caller put there, which is how a default is given. On failure out
// may be partly written, so callers pass a local array.
template <size_t N>
bool DecodeFloats(const Value& v, float (&out)[N], size_t minCount, const std::string& expected, std::string& error) {
    if (!v.IsArray() || v.AsArray().size() < minCount || v.AsArray().size() > N) return Fail(error, expected, v);
    for (size_t i = 0; i < v.AsArray().size(); ++i) {
        if (!IsFloat(v.AsArray()[i])) return Fail(error, expected, v);
        out[i] = static_cast<float>(v.AsArray()[i].AsNumber());
    }
    return true;
}

std::string Tuple(std::initializer_list<float> values) {
    std::string s = "(";
    bool first = true;
    for (float f : values) {
        s += (first ? "" : ", ") + FormatNumber(f);
        first = false;
    }
    return s + ")";
}

}  // namespace

const char* ScalarName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool: return "bool";
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::String: return "string";
        case ValueKind::Vector2: return "Vector2";
        case ValueKind::Vector3: return "Vector3";
        case ValueKind::Vector4: return "Vector4";
        case ValueKind::Quaternion: return "Quaternion";
        case ValueKind::Color: return "Color";
        default: return "?";
    }
}

// In these overloads out is written only after every check has passed.
bool DecodeScalar(const Value& v, bool& out, std::string& error) {
    if (!v.IsBool()) return Fail(error, "true or false", v);
    out = v.AsBool();
    return true;
}
bool DecodeScalar(const Value& v, int& out, std::string& error) {
    // 3.0 is accepted and 3.5 refused. NaN fails the floor test because it differs from itself;
    // infinity passes that test and is stopped by the range. The range must be checked before the
    // cast, since casting an out-of-range number to int is undefined: 2147483648 is refused here.
    if (!v.IsNumber() || std::floor(v.AsNumber()) != v.AsNumber() ||
        v.AsNumber() < std::numeric_limits<int>::min() || v.AsNumber() > std::numeric_limits<int>::max())
        return Fail(error, "an integer", v);
    out = static_cast<int>(v.AsNumber());
    return true;
}
bool DecodeScalar(const Value& v, float& out, std::string& error) {
    // Two tests, so that a number that is merely too large gets a different message from something
    // that is no number at all.
    if (!v.IsNumber()) return Fail(error, "a number", v);
    if (!IsFloat(v)) return Fail(error, "a number within the 32-bit float range", v);
    out = static_cast<float>(v.AsNumber());
    return true;
}
bool DecodeScalar(const Value& v, std::string& out, std::string& error) {
    if (!v.IsString()) return Fail(error, "a text", v);
    out = v.AsString();
    return true;
}
bool DecodeScalar(const Value& v, Vector2& out, std::string& error) {
    float f[2];
    if (!DecodeFloats(v, f, 2, "an array of 2 numbers", error)) return false;
    out = {f[0], f[1]};
    return true;
}
bool DecodeScalar(const Value& v, Vector3& out, std::string& error) {
    float f[3];
    if (!DecodeFloats(v, f, 3, "an array of 3 numbers", error)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}
bool DecodeScalar(const Value& v, Vector4& out, std::string& error) {
    float f[4];
    if (!DecodeFloats(v, f, 4, "an array of 4 numbers", error)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
// Takes three angles, not the four components, so a four-element array is refused.
bool DecodeScalar(const Value& v, Quaternion& out, std::string& error) {
    float f[3];
    if (!DecodeFloats(v, f, 3, "an array of 3 numbers (Euler degrees)", error)) return false;
    out = Euler(f[0], f[1], f[2]);
    return true;
}
bool DecodeScalar(const Value& v, Color& out, std::string& error) {
    // Alpha starts at 1 and the minimum count is 3, so [1, 0, 0] decodes to opaque red (1, 0, 0,
    // 1).
    float f[4] = {0, 0, 0, 1};
    if (!DecodeFloats(v, f, 3, "an array of 3 or 4 numbers (r, g, b, a)", error)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

std::string FormatScalar(bool v) { return v ? "true" : "false"; }
std::string FormatScalar(int v) { return std::to_string(v); }
std::string FormatScalar(float v) { return FormatNumber(v); }
// The text comes out bare, without quotes or escapes.
std::string FormatScalar(const std::string& v) { return v; }
std::string FormatScalar(const Vector2& v) { return Tuple({v.x, v.y}); }
std::string FormatScalar(const Vector3& v) { return Tuple({v.x, v.y, v.z}); }
std::string FormatScalar(const Vector4& v) { return Tuple({v.x, v.y, v.z, v.w}); }
// Shown as Euler angles read back in [0, 360), so a rotation of -90 degrees about one axis is
// shown as 270 rather than as it was entered.
std::string FormatScalar(const Quaternion& v) { return FormatScalar(EulerAngles(v)); }
std::string FormatScalar(const Color& v) { return Tuple({v.r, v.g, v.b, v.a}); }

bool EqualScalar(bool a, bool b) { return a == b; }
bool EqualScalar(int a, int b) { return a == b; }
bool EqualScalar(float a, float b) { return Near(a, b); }
bool EqualScalar(const std::string& a, const std::string& b) { return a == b; }
bool EqualScalar(const Vector2& a, const Vector2& b) { return Near(a.x, b.x) && Near(a.y, b.y); }
bool EqualScalar(const Vector3& a, const Vector3& b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }
bool EqualScalar(const Vector4& a, const Vector4& b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z) && Near(a.w, b.w);
}
// Compares the angle between the two rotations with its own limit, instead of the per-component
// tolerance that vectors use.
bool EqualScalar(const Quaternion& a, const Quaternion& b) { return Angle(a, b) <= 0.01f; }
bool EqualScalar(const Color& a, const Color& b) {
    return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b) && Near(a.a, b.a);
}

// Matches the member's exact name; the underlying number is not accepted. The names passed on the
// way are collected so that a failure can list every choice, for example "one of Mode {Off, On}".
bool DecodeEnum(const EnumInfo* info, const Value& v, int& out, std::string& error) {
    if (!info) {
        error = "an enumeration that is not registered";
        return false;
    }
    std::string names;
    for (const auto& [name, value] : info->members) {
        if (v.IsString() && v.AsString() == name) {
            out = value;
            return true;
        }
        names += (names.empty() ? "" : ", ") + name;
    }
    return Fail(error, "one of " + info->name + " {" + names + "}", v);
}

// If two members share a value, the one listed first is shown. A value without a name is shown as
// its number, a form DecodeEnum does not read back.
std::string FormatEnum(const EnumInfo* info, int v) {
    if (info)
        for (const auto& [name, value] : info->members)
            if (value == v) return name;
    return std::to_string(v);
}

bool DecodeReference(const Value& v, RefBase& out, const TypeInfo* target, const std::string& targetName,
                     DecodeContext& ctx, std::string& error) {
    // Handled before the target check, so null clears a reference even when its type is not
    // registered.
    if (v.IsNull()) {
        out.Reset();
        return true;
    }
    if (!v.IsString()) return Fail(error, "a reference to a " + targetName + " (\"@id\", \"$asset\" or null)", v);
    if (!target) {
        error = "the type " + targetName + " is not registered";
        return false;
    }
    Object* o = ctx.ResolveReference(v.AsString(), *target, error);
    if (!o) return false;
    // RefBase does not carry the target type at compile time, so the resolved object is checked
    // here before it is stored. An object without a registered type is refused too, and out keeps
    // its old reference.
    if (!o->type() || !o->type()->IsA(*target)) {
        error = "expected a reference to a " + target->name + ", found " + ReferenceText(o) + " (" +
                (o->type() ? o->type()->name : "unregistered") + ")";
        return false;
    }
    out.ResetObject(o);
    return true;
}

std::string RecordName(const RecordInfo* info, const std::type_info& type) {
    return info ? info->name : ReadableTypeName(type);
}

// Writes only the fields that v names; the others keep what dst already holds. Fields before a
// failing one have been written by then, so the caller passes a copy and drops it on failure.
bool DecodeRecord(const RecordInfo* info, const Value& v, void* dst, DecodeContext& ctx, std::string& error) {
    if (!info) {
        error = "a record type that is not registered";
        return false;
    }
    if (!v.IsRecord()) return Fail(error, "an object with the fields of " + info->name, v);
    for (const auto& [key, value] : v.AsRecord()) {
        const FieldInfo* f = info->FindField(key);
        if (!f) {
            error = "\"" + key + "\" is not a field of " + info->name;
            return false;
        }
        if (!f->type->Decode(value, f->address(dst), ctx, error)) {
            // Each level adds its own key, so the message reads as a path from the outside in:
            // "waves: [2]: speed: expected a number, found ...".
            error = key + ": " + error;
            return false;
        }
    }
    return true;
}

// Fields appear in registration order, as in "{count: 2, on: true}".
std::string FormatRecord(const RecordInfo* info, const void* v) {
    if (!info) return "{}";
    std::string s = "{";
    for (size_t i = 0; i < info->fields.size(); ++i) {
        const FieldInfo& f = info->fields[i];
        // address() takes a plain void*, hence the cast; Format itself takes the field as const.
        s += (i ? ", " : "") + f.name + ": " + f.type->Format(f.address(const_cast<void*>(v)));
    }
    return s + "}";
}

// Each field is compared by its own type's rule, so floats inside a record keep their tolerance.
// Without a RecordInfo there is nothing to compare by, and the answer is false.
bool EqualRecord(const RecordInfo* info, const void* a, const void* b) {
    if (!info) return false;
    for (const FieldInfo& f : info->fields)
        if (!f.type->Equal(f.address(const_cast<void*>(a)), f.address(const_cast<void*>(b)))) return false;
    return true;
}

// Asks every field; plain types answer with the empty default of TypeDesc, while arrays and nested
// records search further. fn receives the reference in place and can change it.
void ForEachRecordRef(const RecordInfo* info, void* v, const std::function<void(RefBase&)>& fn) {
    if (info)
        for (const FieldInfo& f : info->fields) f.type->ForEachRef(f.address(v), fn);
}
void ForEachRecordCall(const RecordInfo* info, void* v, const std::function<void(PersistentCall&)>& fn) {
    if (info)
        for (const FieldInfo& f : info->fields) f.type->ForEachCall(f.address(v), fn);
}

}  // namespace engine::detail
