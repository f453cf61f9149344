#pragma once
// The type registry: every component and asset type registers once, by explicit code in one
// registration function per class, with its scene-file name, factory, base type, reflected fields and
// public parameterless operations. Records (plain structs used as field values) and enumerations
// register the same way. The registry serves scene loading, cloning, Invoke by name, scene-bound
// calls, and the runner's call/set/print/expect.
//
//   TypeRegistry::Get().RegisterComponent<Mission_Script>("Mission_Script")
//       .Field("Target", &Mission_Script::Target)
//       .Field("tiv", &Mission_Script::tiv)
//       .Operation("Girl_Talk", &Mission_Script::Girl_Talk);
#include "platform/core/Component.h"
#include "platform/core/ClassState.h"
#include "platform/core/TypeDesc.h"

#include <cstdio>
#include <stdexcept>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;

struct FieldInfo {
    std::string name;
    const TypeDesc* type = nullptr;
    std::function<void*(void* owner)> address;                     // owner: Object* (types) or R* (records)
    std::function<void(void* owner, const void* value)> setter;   // the owner's own setter, if it has one
    // A scene file's value goes through the setter too (scenes otherwise write fields as they are).
    bool setterOnLoad = false;
};

// A public operation: parameterless (call), or taking one argument of a registered type (argType and
// callWith), which scene-bound calls give as "@id:Type.Operation(ARG)". Only parameterless ones can be
// scheduled by name.
struct OperationInfo {
    std::string name;
    std::function<void(Component&)> call;
    const TypeDesc* argType = nullptr;
    std::function<void(Component&, const void* arg)> callWith;
};

struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view n) const;
};

class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index cppType, const TypeInfo* base)
        : name(std::move(name)), cppType(cppType), base(base) {}
    const std::string name;
    const std::type_index cppType;
    const TypeInfo* const base;
    std::function<std::unique_ptr<Object>()> factory;  // empty for types scenes cannot create
    std::vector<FieldInfo> fields;                     // this type's own, in registration order
    std::vector<OperationInfo> operations;
    // Class-wide (static) state, readable and settable by the runner. Never part of an instance:
    // scenes do not set them, and cloning neither copies nor remaps them.
    std::vector<FieldInfo> classFields;

    bool IsA(const TypeInfo& other) const;
    bool IsComponent() const;
    bool IsAsset() const;
    // Searches this type, then its bases.
    const FieldInfo* FindField(std::string_view n) const;
    const OperationInfo* FindOperation(std::string_view n) const;
    const FieldInfo* FindClassField(std::string_view n) const;
    // What a script may read or set by name: an instance field, else a class-wide one.
    const FieldInfo* FindAnyField(std::string_view n) const {
        const FieldInfo* f = FindField(n);
        return f ? f : FindClassField(n);
    }
    // Base fields first, each in registration order.
    std::vector<const FieldInfo*> AllFields() const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, M C::*member) {
        info_.fields.push_back({std::move(name), &RegisteredTypeOf<M>(), Address(member), {}, false});
        return *this;
    }
    // A field with the owner's own setter, which `set` in the runner goes through (e.g. `enabled`).
    template <class M, class C, class Setter>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, M C::*member, Setter setter) {
        info_.fields.push_back({std::move(name), &RegisteredTypeOf<M>(), Address(member),
                                [setter](void* owner, const void* value) {
                                    std::invoke(setter, *Self(owner), *static_cast<const M*>(value));
                                },
                                false});
        return *this;
    }
    // The last field's setter also takes the value a scene file gives it: for a field whose value
    // means nothing until the setter acted on it (a navigation agent's destination).
    TypeBuilder& SetterOnLoad() {
        info_.fields.back().setterOnLoad = true;
        return *this;
    }
    // Class-wide state of the type (ClassState.h); the owner passed to its address is ignored.
    template <class M>
    TypeBuilder& ClassField(std::string name, ClassState<M>& state) {
        info_.classFields.push_back({std::move(name), &RegisteredTypeOf<M>(),
                                     [&state](void*) -> void* { return &state.get(); }, {}, false});
        return *this;
    }
    // A class-wide constant: readable; setting it is refused with an error.
    template <class M>
    TypeBuilder& ClassConstant(std::string name, const M& constant) {
        const std::string field = name;
        info_.classFields.push_back({std::move(name), &RegisteredTypeOf<M>(),
                                     [&constant](void*) -> void* { return const_cast<M*>(&constant); },
                                     [field](void*, const void*) { throw std::runtime_error(field + " is a constant"); },
                                     false});
        return *this;
    }
    // An operation taking one argument: a value (bool, int, float, text, ...) or an object or
    // component by reference (U&), which a scene call gives as "@id" and which must not be empty.
    template <class C, class A>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Operation(std::string name, void (C::*op)(A)) {
        using U = std::remove_cvref_t<A>;
        if constexpr (std::is_reference_v<A> && std::is_base_of_v<Object, U>) {
            info_.operations.push_back({std::move(name), {}, &RegisteredTypeOf<Ref<U>>(), [op](Component& c, const void* a) {
                                            (static_cast<T&>(c).*op)(**static_cast<const Ref<U>*>(a));
                                        }});
        } else {
            info_.operations.push_back({std::move(name), {}, &RegisteredTypeOf<U>(), [op](Component& c, const void* a) {
                                            (static_cast<T&>(c).*op)(*const_cast<U*>(static_cast<const U*>(a)));
                                        }});
        }
        return *this;
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Operation(std::string name, void (C::*op)()) {
        info_.operations.push_back({std::move(name), [op](Component& c) { (static_cast<T&>(c).*op)(); }, nullptr, {}});
        return *this;
    }

private:
    static T* Self(void* owner) { return static_cast<T*>(static_cast<Object*>(owner)); }
    template <class M, class C>
    static std::function<void*(void*)> Address(M C::*member) {
        return [member](void* owner) -> void* { return &(Self(owner)->*member); };
    }
    template <class M>
    static const TypeDesc& RegisteredTypeOf();
    TypeInfo& info_;
};

template <class R>
class RecordBuilder {
public:
    explicit RecordBuilder(RecordInfo& info) : info_(info) {}
    // A member of R or of a base record R derives from.
    template <class M, class C>
        requires std::is_base_of_v<C, R>
    RecordBuilder& Field(std::string name, M C::*member) {
        info_.fields.push_back({std::move(name), &TypeOf<M>(),
                                [member](void* owner) -> void* { return &(static_cast<R*>(owner)->*member); }, {}, false});
        return *this;
    }

private:
    RecordInfo& info_;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <class T, class Base>
    TypeBuilder<T> RegisterComponent(std::string name) {
        TypeInfo& info = Add(std::move(name), typeid(T), typeid(Base));
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.factory = [] {
                auto made = std::unique_ptr<T>(new T());
                if constexpr (std::is_base_of_v<Component, T>) FrameCallbacks::Note(*made);
                return std::unique_ptr<Object>(std::move(made));
            };
        return TypeBuilder<T>(info);
    }
    template <class T>
    TypeBuilder<T> RegisterComponent(std::string name) { return RegisterComponent<T, Component>(std::move(name)); }

    template <class T, class Base = Asset>
    TypeBuilder<T> RegisterAsset(std::string name) {
        TypeInfo& info = Add(std::move(name), typeid(T), typeid(Base));
        info.factory = [] { return std::unique_ptr<Object>(new T()); };
        return TypeBuilder<T>(info);
    }
    // Types that scenes name but never create (GameObject, Component, Asset).
    TypeInfo& RegisterAbstract(std::string name, std::type_index type, const TypeInfo* base);

    template <class R>
    RecordBuilder<R> RegisterRecord(std::string name) {
        records_.push_back(std::make_unique<RecordInfo>());
        records_.back()->name = std::move(name);
        RecordSlot<R>() = records_.back().get();
        return RecordBuilder<R>(*records_.back());
    }
    template <class E>
    void RegisterEnum(std::string name, std::vector<std::pair<std::string, E>> members) {
        auto info = std::make_unique<EnumInfo>();
        info->name = std::move(name);
        for (auto& [n, v] : members) info->members.emplace_back(n, static_cast<int>(v));
        EnumSlot<E>() = info.get();
        enums_.push_back(std::move(info));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo& Of() const {
        const TypeInfo* t = Find(typeid(T));
        if (!t) Unregistered(ReadableTypeName(typeid(T)));
        return *t;
    }
    // A new, unattached instance with its type recorded; null for abstract types.
    std::unique_ptr<Object> Create(const TypeInfo& type) const;
    // Records the registered type on an object made by code (AddComponent<T>).
    void Stamp(Object& o, std::type_index type) const;
    std::vector<const TypeInfo*> All() const;

    [[noreturn]] static void Unregistered(const std::string& what);

private:
    TypeInfo& Add(std::string name, std::type_index type, std::type_index base);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    std::vector<std::unique_ptr<RecordInfo>> records_;
    std::vector<std::unique_ptr<EnumInfo>> enums_;
};

// Field types that need a registration of their own (records, enumerations) must be registered
// before a field of that type: a missing one is a programming error found at start-up.
template <class T>
template <class M>
const TypeDesc& TypeBuilder<T>::RegisteredTypeOf() {
    if constexpr (std::is_enum_v<M>) {
        if (!EnumSlot<M>()) TypeRegistry::Unregistered("enumeration " + ReadableTypeName(typeid(M)));
    }
    return TypeOf<M>();
}

}  // namespace engine
