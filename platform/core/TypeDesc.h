/*
 * Gives code that holds a field only as a void* one interface to read, show, compare and search
 * it. DescFor picks the descriptor template for T at compile time, and TypeOf<T>() keeps the
 * single instance, built on first use. Each method casts the void* back to T; arrays, records and
 * wrappers then call the descriptors of their parts, while the checking itself sits in plain
 * functions in TypeDesc.cpp. The info slot of an enumeration or record must be filled before the
 * first TypeOf for that type, because the descriptor's name is fixed when it is built.
 */
#pragma once
// TypeDesc: how one C++ field type is read from a Value, written as text, compared, copied and
// searched for references. TypeOf<T>() gives the one descriptor of T. Supported: bool, int, float,
// std::string, Vector2/3/4, Quaternion (Euler degrees), Color, registered enumerations, Ref<T>,
// std::vector of any of these, registered records, and SceneEvent (SceneEvent.h).
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class TypeInfo;
struct PersistentCall;
struct RecordInfo;
struct EnumInfo;

// The kinds up to Color are the scalars that ScalarName knows; the later ones take their names
// from their own descriptors.
enum class ValueKind { Bool, Int, Float, String, Vector2, Vector3, Vector4, Quaternion, Color, Enum,
                       Reference, Array, Record, Event };

// Resolves the texts of references for whoever decodes: the scene loader ("@id", "@id:Type",
// "$asset") or the runner (its object addresses).
class DecodeContext {
public:
    virtual ~DecodeContext() = default;
    // An object of type `target` (a GameObject, component or asset type), or null with `error` set.
    virtual Object* ResolveReference(std::string_view text, const TypeInfo& target, std::string& error) = 0;
    // "@id:Type.Operation" into a persistent call, or false with `error` set.
    virtual bool ResolveCall(std::string_view text, PersistentCall& call, std::string& error) = 0;
};

// Holds no field data, only the kind and name, so one instance serves all fields of its type.
// Nothing checks the addresses passed in: each void* must point to a live object of exactly the
// described C++ type.
class TypeDesc {
public:
    TypeDesc(ValueKind kind, std::string name) : kind(kind), name(std::move(name)) {}
    virtual ~TypeDesc() = default;

    const ValueKind kind;
    const std::string name;  // "float", "Vector3", "Ref<Animator>", "int[]", a record's or enum's name

    virtual std::shared_ptr<void> Make() const = 0;
    // Reads v into *dst. On failure leaves *dst unchanged and says what was expected and found.
    virtual bool Decode(const Value& v, void* dst, DecodeContext& ctx, std::string& error) const = 0;
    // Text for people, not a form Decode reads back: a vector is shown in round brackets but is
    // decoded from an array.
    virtual std::string Format(const void* v) const = 0;
    // Equality as scripts check it: floats and vectors within 0.001 per component.
    virtual bool Equal(const void* a, const void* b) const = 0;
    // Both addresses must be of this descriptor's type; no conversion takes place.
    virtual void Assign(void* dst, const void* src) const = 0;
    // A value only for int, float and wrappers of them. Bool and enumerations give nullopt, so
    // callers can tell "not a number" from 0.
    virtual std::optional<double> Number(const void*) const { return std::nullopt; }
    // Does nothing by default, so a caller can run it over every field without looking at the kind
    // first. Arrays and records pass the call on to their parts.
    virtual void ForEachRef(void*, const std::function<void(RefBase&)>&) const {}
    virtual void ForEachCall(void*, const std::function<void(PersistentCall&)>&) const {}
    virtual const RecordInfo* Record() const { return nullptr; }
    // Arrays
    virtual const TypeDesc* Element() const { return nullptr; }
    // 0 for whatever is not an array, so a loop up to Size never reaches the null that ElementAt
    // returns by default.
    virtual size_t Size(const void*) const { return 0; }
    virtual const void* ElementAt(const void*, size_t) const { return nullptr; }
};

// Path of a referenced object as messages and scripts show it ("Story/Target"), an asset's name,
// or "none".
std::string ReferenceText(const Object* o);
// The registered type of a C++ type, or null.
const TypeInfo* FindTypeInfo(std::type_index type);

// The order of members matters: lookups go from the front, so the first of two members with the
// same value gives the shown name.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> members;
};
// One pointer for each enumeration type, returned by reference so that registration can set it. It
// stays null until then, and the decoders report null as "not registered".
template <class E>
const EnumInfo*& EnumSlot() {
    static const EnumInfo* info = nullptr;
    return info;
}
// The same arrangement for records. Descriptors read the slot again on each call, so only their
// name depends on when it was set.
template <class R>
const RecordInfo*& RecordSlot() {
    static const RecordInfo* info = nullptr;
    return info;
}

namespace detail {

// ScalarDesc selects among these overloads by the exact T. A new scalar type needs an overload of
// DecodeScalar, FormatScalar and EqualScalar, a ScalarKind, a case in ScalarName and a place in
// the Scalar concept.
bool DecodeScalar(const Value& v, bool& out, std::string& error);
bool DecodeScalar(const Value& v, int& out, std::string& error);
bool DecodeScalar(const Value& v, float& out, std::string& error);
bool DecodeScalar(const Value& v, std::string& out, std::string& error);
bool DecodeScalar(const Value& v, Vector2& out, std::string& error);
bool DecodeScalar(const Value& v, Vector3& out, std::string& error);
bool DecodeScalar(const Value& v, Vector4& out, std::string& error);
bool DecodeScalar(const Value& v, Quaternion& out, std::string& error);
bool DecodeScalar(const Value& v, Color& out, std::string& error);
std::string FormatScalar(bool v);
std::string FormatScalar(int v);
std::string FormatScalar(float v);
std::string FormatScalar(const std::string& v);
std::string FormatScalar(const Vector2& v);
std::string FormatScalar(const Vector3& v);
std::string FormatScalar(const Vector4& v);
std::string FormatScalar(const Quaternion& v);
std::string FormatScalar(const Color& v);
bool EqualScalar(bool a, bool b);
bool EqualScalar(int a, int b);
bool EqualScalar(float a, float b);
bool EqualScalar(const std::string& a, const std::string& b);
bool EqualScalar(const Vector2& a, const Vector2& b);
bool EqualScalar(const Vector3& a, const Vector3& b);
bool EqualScalar(const Vector4& a, const Vector4& b);
bool EqualScalar(const Quaternion& a, const Quaternion& b);
bool EqualScalar(const Color& a, const Color& b);

// The general template has no body, so using it for a type without a specialisation does not
// build.
template <class T> constexpr ValueKind ScalarKind();
template <> constexpr ValueKind ScalarKind<bool>() { return ValueKind::Bool; }
template <> constexpr ValueKind ScalarKind<int>() { return ValueKind::Int; }
template <> constexpr ValueKind ScalarKind<float>() { return ValueKind::Float; }
template <> constexpr ValueKind ScalarKind<std::string>() { return ValueKind::String; }
template <> constexpr ValueKind ScalarKind<Vector2>() { return ValueKind::Vector2; }
template <> constexpr ValueKind ScalarKind<Vector3>() { return ValueKind::Vector3; }
template <> constexpr ValueKind ScalarKind<Vector4>() { return ValueKind::Vector4; }
template <> constexpr ValueKind ScalarKind<Quaternion>() { return ValueKind::Quaternion; }
template <> constexpr ValueKind ScalarKind<Color>() { return ValueKind::Color; }
const char* ScalarName(ValueKind kind);

// Exact types only: double or unsigned is not a Scalar, although it would convert to one.
template <class T>
concept Scalar = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                 std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                 std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;

// Shared by every descriptor: making, copying.
template <class T>
class TypedDesc : public TypeDesc {
public:
    using TypeDesc::TypeDesc;
    // The shared_ptr<void> remembers how to destroy a T, so the last owner can drop it without
    // knowing the type. The new value is value-initialised: an int starts at 0, a string empty.
    std::shared_ptr<void> Make() const override { return std::make_shared<T>(); }
    void Assign(void* dst, const void* src) const override { *static_cast<T*>(dst) = *static_cast<const T*>(src); }
};

template <class T>
class ScalarDesc final : public TypedDesc<T> {
public:
    ScalarDesc() : TypedDesc<T>(ScalarKind<T>(), ScalarName(ScalarKind<T>())) {}
    bool Decode(const Value& v, void* dst, DecodeContext&, std::string& error) const override {
        T tmp{};
        // Decoding into a temporary keeps the promise that *dst is unchanged on failure, whatever
        // the overload does with its output.
        if (!DecodeScalar(v, tmp, error)) return false;
        *static_cast<T*>(dst) = std::move(tmp);
        return true;
    }
    std::string Format(const void* v) const override { return FormatScalar(*static_cast<const T*>(v)); }
    bool Equal(const void* a, const void* b) const override {
        return EqualScalar(*static_cast<const T*>(a), *static_cast<const T*>(b));
    }
    std::optional<double> Number(const void* v) const override {
        // Must be if constexpr: for a std::string or a vector the cast to double would not
        // compile, so that branch has to vanish for those types.
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) return static_cast<double>(*static_cast<const T*>(v));
        return std::nullopt;
    }
};

bool DecodeEnum(const EnumInfo* info, const Value& v, int& out, std::string& error);
std::string FormatEnum(const EnumInfo* info, int v);

template <class E>
class EnumDesc final : public TypedDesc<E> {
public:
    // An unregistered enumeration still gets a descriptor, named after its C++ type; the error
    // comes only when something is decoded into it.
    EnumDesc() : TypedDesc<E>(ValueKind::Enum, EnumSlot<E>() ? EnumSlot<E>()->name : ReadableTypeName(typeid(E))) {}
    bool Decode(const Value& v, void* dst, DecodeContext&, std::string& error) const override {
        // DecodeEnum is not a template and works on int, so the value passes through an int and is
        // cast to E only once a name has matched.
        int value = 0;
        if (!DecodeEnum(EnumSlot<E>(), v, value, error)) return false;
        *static_cast<E*>(dst) = static_cast<E>(value);
        return true;
    }
    std::string Format(const void* v) const override {
        return FormatEnum(EnumSlot<E>(), static_cast<int>(*static_cast<const E*>(v)));
    }
    bool Equal(const void* a, const void* b) const override { return *static_cast<const E*>(a) == *static_cast<const E*>(b); }
};

bool DecodeReference(const Value& v, RefBase& out, const TypeInfo* target, const std::string& targetName,
                     DecodeContext& ctx, std::string& error);

template <class U>
class RefDesc final : public TypedDesc<Ref<U>> {
public:
    RefDesc() : TypedDesc<Ref<U>>(ValueKind::Reference, "Ref<" + ReadableTypeName(typeid(U)) + ">") {}
    // Looked up on each call rather than stored, so a type registered after this descriptor was
    // built is still found.
    const TypeInfo* Target() const { return FindTypeInfo(typeid(U)); }
    bool Decode(const Value& v, void* dst, DecodeContext& ctx, std::string& error) const override {
        // Needs no temporary, because DecodeReference changes the reference only as its last step.
        return DecodeReference(v, *static_cast<Ref<U>*>(dst), Target(), ReadableTypeName(typeid(U)), ctx, error);
    }
    std::string Format(const void* v) const override { return ReferenceText(static_cast<const Ref<U>*>(v)->get()); }
    bool Equal(const void* a, const void* b) const override {
        return *static_cast<const Ref<U>*>(a) == *static_cast<const Ref<U>*>(b);
    }
    // Calls fn exactly once, for an empty reference too.
    void ForEachRef(void* v, const std::function<void(RefBase&)>& fn) const override { fn(*static_cast<Ref<U>*>(v)); }
};

}  // namespace detail

// Declared ahead of its definition because ArrayDesc needs the descriptor of its element type,
// which may itself be an array.
template <class T>
const TypeDesc& TypeOf();

namespace detail {

template <class U>
class ArrayDesc final : public TypedDesc<std::vector<U>> {
public:
    // Builds the element's descriptor first and derives the name from it, so a vector of vectors
    // of int is called "int[][]".
    ArrayDesc() : TypedDesc<std::vector<U>>(ValueKind::Array, TypeOf<U>().name + "[]") {}
    const TypeDesc* Element() const override { return &TypeOf<U>(); }
    bool Decode(const Value& v, void* dst, DecodeContext& ctx, std::string& error) const override {
        if (!v.IsArray()) {
            error = "expected an array of " + TypeOf<U>().name + ", found " + Describe(v);
            return false;
        }
        // Replaces the whole array, and its elements start as new values, not from the old ones: a
        // record element that leaves out a field gets that field's default. The old array stays
        // until every element has decoded.
        std::vector<U> out(v.AsArray().size());
        for (size_t i = 0; i < out.size(); ++i) {
            if (!TypeOf<U>().Decode(v.AsArray()[i], &out[i], ctx, error)) {
                // Puts the index in front of the element's message, counting from 0: a bad third
                // element gives "[2]: expected ...".
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
        }
        *static_cast<std::vector<U>*>(dst) = std::move(out);
        return true;
    }
    std::string Format(const void* v) const override {
        const auto& a = *static_cast<const std::vector<U>*>(v);
        std::string s = "[";
        for (size_t i = 0; i < a.size(); ++i) s += (i ? ", " : "") + TypeOf<U>().Format(&a[i]);
        return s + "]";
    }
    bool Equal(const void* x, const void* y) const override {
        const auto& a = *static_cast<const std::vector<U>*>(x);
        const auto& b = *static_cast<const std::vector<U>*>(y);
        // Different lengths are never equal; otherwise elements are compared in order by their own
        // rule, so {1, 2} equals {1, 2.0005} for floats.
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!TypeOf<U>().Equal(&a[i], &b[i])) return false;
        return true;
    }
    void ForEachRef(void* v, const std::function<void(RefBase&)>& fn) const override {
        // Elements are taken by reference, so fn works on the stored ones and not on copies.
        for (auto& e : *static_cast<std::vector<U>*>(v)) TypeOf<U>().ForEachRef(&e, fn);
    }
    void ForEachCall(void* v, const std::function<void(PersistentCall&)>& fn) const override {
        for (auto& e : *static_cast<std::vector<U>*>(v)) TypeOf<U>().ForEachCall(&e, fn);
    }
    size_t Size(const void* v) const override { return static_cast<const std::vector<U>*>(v)->size(); }
    // The index is not checked: i must be below Size(v). The pointer leads into the vector's own
    // storage and goes stale once the vector reallocates.
    const void* ElementAt(const void* v, size_t i) const override { return &(*static_cast<const std::vector<U>*>(v))[i]; }
};

// Records are plain structs registered with TypeRegistry::RegisterRecord; their fields are read from
// a JSON object by name.
bool DecodeRecord(const RecordInfo* info, const Value& v, void* dst, DecodeContext& ctx, std::string& error);
// In all of these info may be null, meaning the record is not registered: it then formats as "{}",
// equals nothing and yields no references or calls.
std::string FormatRecord(const RecordInfo* info, const void* v);
bool EqualRecord(const RecordInfo* info, const void* a, const void* b);
void ForEachRecordRef(const RecordInfo* info, void* v, const std::function<void(RefBase&)>& fn);
void ForEachRecordCall(const RecordInfo* info, void* v, const std::function<void(PersistentCall&)>& fn);
std::string RecordName(const RecordInfo* info, const std::type_info& type);

template <class R>
class RecordDesc final : public TypedDesc<R> {
public:
    RecordDesc() : TypedDesc<R>(ValueKind::Record, RecordName(RecordSlot<R>(), typeid(R))) {}
    const RecordInfo* Record() const override { return RecordSlot<R>(); }
    bool Decode(const Value& v, void* dst, DecodeContext& ctx, std::string& error) const override {
        // Starts from the current value, not from an empty record, so fields that v leaves out
        // survive: {"a": 1} decoded onto {a: 0, b: 5} gives {a: 1, b: 5}. Working on a copy also
        // lets a failure halfway discard the fields already written.
        R tmp = *static_cast<R*>(dst);
        if (!DecodeRecord(RecordSlot<R>(), v, &tmp, ctx, error)) return false;
        *static_cast<R*>(dst) = std::move(tmp);
        return true;
    }
    std::string Format(const void* v) const override { return FormatRecord(RecordSlot<R>(), v); }
    bool Equal(const void* a, const void* b) const override { return EqualRecord(RecordSlot<R>(), a, b); }
    void ForEachRef(void* v, const std::function<void(RefBase&)>& fn) const override {
        ForEachRecordRef(RecordSlot<R>(), v, fn);
    }
    void ForEachCall(void* v, const std::function<void(PersistentCall&)>& fn) const override {
        ForEachRecordCall(RecordSlot<R>(), v, fn);
    }
};

// A field type that wraps another (`using Wrapped = V` and `static V* Inner(T*)`, as the collider
// shape fields do) reads, shows and compares as that type; writing goes through its own assignment.
template <class T>
concept WrapsValue = requires(T* t) {
    typename T::Wrapped;
    { T::Inner(t) } -> std::same_as<typename T::Wrapped*>;
};

// Declared here because WrappedDesc uses it before its definition at the end of the header.
template <class T>
const TypeDesc& TypeOfWrapped();

// Takes over the kind and name of the wrapped type, so to messages and callers the field looks
// like a plain one.
template <class T>
class WrappedDesc final : public TypedDesc<T> {
public:
    WrappedDesc() : TypedDesc<T>(Inner().kind, Inner().name) {}
    static const TypeDesc& Inner() { return TypeOfWrapped<typename T::Wrapped>(); }
    // T::Inner takes a non-const T*, hence the cast; the result is const again, so nothing can be
    // written through it.
    static const typename T::Wrapped* In(const void* v) { return T::Inner(static_cast<T*>(const_cast<void*>(v))); }
    bool Decode(const Value& v, void* dst, DecodeContext& ctx, std::string& error) const override {
        typename T::Wrapped tmp = *In(dst);
        // Decodes into a copy of the wrapped value, then assigns it to the T. Decoding straight
        // into the inner value would bypass T's own assignment operator, which then would not
        // notice the change; on failure that assignment does not run at all.
        if (!Inner().Decode(v, &tmp, ctx, error)) return false;
        *static_cast<T*>(dst) = tmp;
        return true;
    }
    std::string Format(const void* v) const override { return Inner().Format(In(v)); }
    bool Equal(const void* a, const void* b) const override { return Inner().Equal(In(a), In(b)); }
    std::optional<double> Number(const void* v) const override { return Inner().Number(In(v)); }
};

// The fallback: a type that fits none of the specialisations below is treated as a record. An
// unsupported type such as double therefore compiles, but decoding into it reports an unregistered
// record.
template <class T>
struct DescFor {
    using type = RecordDesc<T>;
};
// The constrained specialisations must not overlap: a type that satisfied two of them would be
// ambiguous and would not compile.
template <WrapsValue T>
struct DescFor<T> {
    using type = WrappedDesc<T>;
};
template <Scalar T>
struct DescFor<T> {
    using type = ScalarDesc<T>;
};
// Catches every enumeration type, registered or not, before it can fall through to RecordDesc.
template <class T>
    requires std::is_enum_v<T>
struct DescFor<T> {
    using type = EnumDesc<T>;
};
template <class U>
struct DescFor<Ref<U>> {
    using type = RefDesc<U>;
};
// Element types are resolved by the same table, so a std::vector<Ref<U>> gets an ArrayDesc whose
// elements use RefDesc<U>.
template <class U>
struct DescFor<std::vector<U>> {
    using type = ArrayDesc<U>;
};

}  // namespace detail

template <class T>
const TypeDesc& TypeOf() {
    // A function-local static is built on the first call, once even if several threads arrive
    // together. The returned reference stays valid while the program runs, so its address can be
    // kept.
    static const typename detail::DescFor<T>::type desc;
    return desc;
}

namespace detail {
// Gives the very same instance as TypeOf<T>(), not a second descriptor for wrapped values.
template <class T>
const TypeDesc& TypeOfWrapped() {
    return TypeOf<T>();
}
}  // namespace detail

}  // namespace engine
